// The tournament screen and its panels painted for a look, in English and Chinese: each type with a
// full leaderboard and the player's own row, the nickname panel with each message (a refused
// sign-up's among them), the check-network panel, the reward and advance-bonus panels, and a
// leaderboard of names that run to thousands of characters. TOURNAMENT_SCREEN_PREVIEW_DIR keeps
// the pictures.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TournamentScreenFixture.h"
#include "button/BtnTournamentGo.h"
#include "handler/TournamentRequests.h"
#include "lib/OneLineText.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "ui/CheckNetworkPanel.h"
#include "ui/NicknamePanel.h"
#include "support/PictureLanguages.h"
#include "ui/TournamentProgressivePanel.h"
#include "ui/TournamentRewardPanel.h"

namespace {

class TournamentScreenPictureTest : public TournamentScreenFixture {
 protected:
  // The player has a standing in each type's running period.
  void fnPlayEveryType() {
    fnSignedUp("小明Ann42");
    server.takeNickname("小明Ann42", kMember);
    int time = 83;
    for (int type : {101, 102, 103}) {
      GameConfig::stage_mode = type;
      fnOpen();
      ASSERT_TRUE(fnWaitLoaded());
      ASSERT_TRUE(TournamentPendingResults::fnReport(time));
      time += 170;
      ASSERT_TRUE(fnReceived(Exchange::Result, type - 100));
      fnLeave();
    }
    fnSettle();
    LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 0);
  }
  void fnShot(const std::string& name) {
    host.advance(400);  // pop-ins and the countdown's first tick
    const auto shot = rt::Snapshot::of(host.stage());
    EXPECT_EQ(shot.width(), host.stage().stageWidth());
    if (const char* dir = std::getenv("TOURNAMENT_SCREEN_PREVIEW_DIR"))
      shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
  }

  rt::Painter painter;  // real fonts
};

TEST_F(TournamentScreenPictureTest, EveryTypeWithAFullLeaderboardAndTheOwnRow) {
  fnPlayEveryType();
  for (const char* language : kPictureLanguages) {
    for (int type : {101, 102, 103}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(type));
      GameConfig::device_Language = language;
      GameConfig::stage_mode = type;
      fnOpen();
      ASSERT_TRUE(fnWaitLoaded());
      const auto rows = fnRowTexts();
      EXPECT_NE(rows.back().find("小明Ann42"), std::string::npos) << rows.back();
      fnShot(std::string("Screen_") + std::to_string(type) + "_" + language);
      fnLeave();
    }
  }
  // A wider screen: the design is centred, the backdrop fills the sides.
  host.resize(960, 1280);
  GameConfig::object_adjuct_position_x = 120;
  GameConfig::device_Language = EnumLang::EN;
  GameConfig::stage_mode = 101;
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  fnShot("Screen_101_en_wide");
}

TEST_F(TournamentScreenPictureTest, ServerNamesOfThousandsOfCharactersAreCutInTheirColumn) {
  fnSignedUp();
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 10; ++i) {
    std::string name;  // 8,000 characters
    for (int n = 0; n < 1000; ++n) name += i % 2 ? "小明小明小明小明" : "Player" + std::to_string(i) + " ";
    rows.push_back({{"nickname", name}, {"time", 60 + 7 * i}});
  }
  StandInFault fault;
  fault.set = {{"rows", rows}, {"self", {{"rank", 7}, {"nickname", std::string(8000, 'W')}, {"time", 101}}}};
  server.setFault(Exchange::Leaderboard, fault);
  GameConfig::stage_mode = 101;
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  const auto texts = fnRowTexts();
  ASSERT_EQ(texts.size(), 11u);
  for (const std::string& row : texts) {
    EXPECT_NE(row.find(OneLineText::kEllipsis), std::string::npos) << row;
    EXPECT_LT(row.size(), 200u) << row;
  }
  fnShot("Screen_101_long_names");
}

TEST_F(TournamentScreenPictureTest, NicknamePanelWithEachMessage) {
  server.takeNickname("Taken", "FEDCBA9876543210");
  struct Picture {
    const char* name;
    std::string typed;
    int oks;
  };
  int failures = 0;
  for (const char* language : kPictureLanguages) {
    for (const Picture& p : {Picture{"Prompt", "", 0}, Picture{"Typed", "小明Ann42", 0}, Picture{"Taken", "Taken", 1},
                             Picture{"Character", "Ann Lee", 1}, Picture{"Length", "", 1}, Picture{"Failed", "Fails", 1}}) {
      SCOPED_TRACE(p.name);
      GameConfig::device_Language = language;
      const bool bFails = std::string(p.name) == "Failed";
      // The stand-in keeps a name whose sign-up it answered with another code: a new one each time.
      if (bFails) server.setFault(Exchange::SignUp, StandInFault{.code = 500, .times = 1});
      fnOpen();
      fnTypeName(bFails ? p.typed + std::to_string(failures++) : p.typed);
      // Typing stops at 14; a longer text comes only from code (a message left in the input).
      if (std::string(p.name) == "Length") fnFind<NicknamePanel>()->fnNameField()->setText("abcdefghijklmnop");
      for (int i = 0; i < p.oks; ++i) {
        ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
      }
      if (std::string(p.name) == "Taken") {
        ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>("arleady_use"); }));
      }
      if (bFails) {
        ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>("sign_up_failed"); }));
      }
      fnShot(std::string("Nickname_") + p.name + "_" + language);
      fnLeave();
      fnSettle();
    }
  }
}

TEST_F(TournamentScreenPictureTest, CheckNetworkRewardAndBonusPanels) {
  fnPlayEveryType();
  for (const char* language : kPictureLanguages) {
    GameConfig::device_Language = language;
    GameConfig::stage_mode = 101;
    server.setRefused(true);
    fnOpen();
    ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
    fnShot(std::string("CheckNetwork_") + language);
    fnLeave();
    server.setRefused(false);
    fnSettle();
  }
  // The reward of the ended period, with an advance bonus over it.
  fnSetCoins(0);
  GameConfig::stage_mode = 101;
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(driver.tap(*fnFind<BtnTournamentGo>()));
  fnLeave();
  for (const char* language : kPictureLanguages) {
    GameConfig::device_Language = language;
    GameConfig::stage_mode = 101;
    LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 120);
    LocalSaver::instance().save(EnumLocalSave::REWARD_BRONZE_DATE, server.tournamentId("bronze"));
    ASSERT_TRUE(TournamentPendingResults::fnReport(64));
    fnSettle();
    LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 120);
    server.endPeriod("bronze");
    fnOpen();
    ASSERT_TRUE(fnPump([&] { return fnPartShown<TournamentRewardPanel>("txt_rank"); }));
    fnShot(std::string("Bonus_") + language);
    ASSERT_TRUE(fnTap<TournamentProgressivePanel>("btn_ok"));
    fnShot(std::string("Reward_") + language);
    fnLeave();
    fnSettle();
  }
}

}  // namespace
