#pragma once
// The game's constants and the process-wide state the screens hand to each other. Nothing here is
// stored: every field starts from its initial value at each start; what must last lives in LocalSaver.
#include <array>
#include <memory>
#include <string>

#include "db/CoinRecord.h"
#include "db/Quiz.h"
#include "db/StageRecord.h"
#include "db/TournamentScoreRecord.h"

class GameConfig {
 public:
  GameConfig() = delete;

  // --- State, read and written directly by the screens ---

  // The member id (16 upper-case hexadecimal digits) once the title screen has it.
  static std::string UUID;
  // True until the title screen is first built; the splash plays only while it is true.
  static bool first_time;
  // True in the process that made the member id, until the first stage screen has used it.
  static bool first_sign_in;
  // Screen fitting: the scale, and the centring offset in screen pixels and in design units. The
  // screens add the horizontal offset to their x; the vertical one (above 0 only on a window taller
  // than 9:16) is the host's own y, so the screens keep their y and only cover the bands above and
  // below the design with their backgrounds.
  static double stage_scale_ratio;
  static double stage_displacement_x;
  static double object_adjuct_position_x;
  static double stage_displacement_y;
  static double object_adjuct_position_y;
  // The device's language code (EnumLang); "en" until start-up reads it.
  static std::string device_Language;
  // The mode number: 1 to 11 the single-player modes, 101 to 103 the tournament types, 0 none.
  static int stage_mode;
  // The chosen mode's quiz-set text (a data unit's value), or empty.
  static std::string stage_QuizJSON;
  // The current puzzle record, or none.
  static std::shared_ptr<const Quiz> stage_quiz;
  // The tournament nickname, held in memory only.
  static std::string NICKNAME;
  // The player records; making them reads nothing (each reads its key when first asked).
  static StageRecord stageRecord;
  static CoinRecord coinRecord;
  static TournamentScoreRecord tournamentScoreRecord;

  // --- Coin amounts ---

  static constexpr int WATCH_VIDEO_FINISH_GAIN_COIN = 20;
  static constexpr int INSTALL_APP_GAIN_COIN = 200;
  static constexpr int INIT_COIN = 200;
  static constexpr int INIT_COIN_DEBUG = 1000;

  // Pass coins: a mode pays on stages whose index is a multiple of its frequency, from its table of
  // ten. Easy and Very Easy pay none.
  using PassCoinTable = std::array<int, 10>;
  static constexpr PassCoinTable PASS_COIN_NORMAL{20, 20, 25, 25, 30, 30, 40, 40, 50, 50};
  static constexpr int PASS_COIN_NORMAL_FREQUENCY = 10;
  static constexpr PassCoinTable PASS_COIN_HARD{25, 25, 30, 30, 40, 40, 50, 50, 60, 60};
  static constexpr int PASS_COIN_HARD_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_EXPERT{30, 30, 40, 40, 50, 50, 60, 60, 70, 70};
  static constexpr int PASS_COIN_EXPERT_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_MASTER{50, 50, 60, 60, 70, 70, 80, 80, 90, 90};
  static constexpr int PASS_COIN_MASTER_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_HELL{100, 100, 120, 120, 140, 140, 160, 160, 180, 180};
  static constexpr int PASS_COIN_HELL_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_INFERNO{120, 120, 140, 140, 160, 160, 180, 180, 200, 200};
  static constexpr int PASS_COIN_INFERNO_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_SPECIAL1{30, 30, 40, 40, 50, 50, 60, 60, 70, 70};
  static constexpr int PASS_COIN_SPECIAL1_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_SPECIAL2{35, 35, 45, 45, 55, 55, 65, 65, 75, 75};
  static constexpr int PASS_COIN_SPECIAL2_FREQUENCY = 5;
  static constexpr PassCoinTable PASS_COIN_SPECIAL3{40, 40, 50, 50, 60, 60, 70, 70, 80, 80};
  static constexpr int PASS_COIN_SPECIAL3_FREQUENCY = 5;

  // The hint price ladder: a stage's first hint costs the first rung, each hint bought moves on one.
  static constexpr std::array<int, 12> HINT_COIN_CONSUME{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};

  // --- Identifiers of this build ---

  // This app's store identifier, and that of the maker's sibling app (the more-games button).
  static constexpr const char* APP_ID = "com.quizcube.game";
  static constexpr const char* RANFLE8_ID = "com.quizcube.ranfle8";
  // The analytics account that screen views and events go to.
  static constexpr const char* ANALYTICS_TRACKING_ID = "UA-QUIZCUBE-1";
  // The rewarded-video unit of the ad network, and the second unit the ad client is started with.
  static constexpr const char* ADMOB_REWARDED_VIDEO = "quizcube-rewarded-video";
  static constexpr const char* ADMOB_INTERSTITIAL = "quizcube-interstitial";
};
