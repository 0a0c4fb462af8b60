/*
 * Names the entries of the game's local store, so that code reading an entry and code writing it
 * can share one constant. The class holds compile-time strings only and cannot be instantiated.
 * The text itself ties the program to values already stored: after a changed string the old value
 * is no longer found, and two equal strings would make two entries overwrite each other.
 */
#pragma once
// The fixed keys of the local store; each constant's value is its own name.

class EnumLocalSave {
 public:
  EnumLocalSave() = delete;

  static constexpr const char* MUSIC_MUTE = "MUSIC_MUTE";
  static constexpr const char* SOUND_MUTE = "SOUND_MUTE";

  // Eleven keys, as many as GameConfig::stage_mode has single-player numbers (1 to 11). The
  // TOTAL_QUIZ_ group below repeats the same eleven endings, so a further mode has to be added to
  // both groups.
  static constexpr const char* STAGE_RECORD_EASY = "STAGE_RECORD_EASY";
  static constexpr const char* STAGE_RECORD_NORMAL = "STAGE_RECORD_NORMAL";
  static constexpr const char* STAGE_RECORD_HARD = "STAGE_RECORD_HARD";
  static constexpr const char* STAGE_RECORD_EXPERT = "STAGE_RECORD_EXPERT";
  static constexpr const char* STAGE_RECORD_MASTER = "STAGE_RECORD_MASTER";
  static constexpr const char* STAGE_RECORD_VERY_EASY = "STAGE_RECORD_VERY_EASY";
  static constexpr const char* STAGE_RECORD_HELL = "STAGE_RECORD_HELL";
  static constexpr const char* STAGE_RECORD_INFERNO = "STAGE_RECORD_INFERNO";
  static constexpr const char* STAGE_RECORD_SPECIAL1 = "STAGE_RECORD_SPECIAL1";
  static constexpr const char* STAGE_RECORD_SPECIAL2 = "STAGE_RECORD_SPECIAL2";
  static constexpr const char* STAGE_RECORD_SPECIAL3 = "STAGE_RECORD_SPECIAL3";

  static constexpr const char* COIN_RECORD = "COIN_RECORD";
  static constexpr const char* TOURNAMENT_SCORE = "TOURNAMENT_SCORE";
  static constexpr const char* APP_RATE = "APP_RATE";
  static constexpr const char* PEN_COLOR = "PEN_COLOR";

  // Six of the eleven modes have an unlock key. EASY, NORMAL, HARD, EXPERT and MASTER have none,
  // so code that goes through the modes cannot count on finding one for each.
  static constexpr const char* UNLOCK_VERY_EASY = "UNLOCK_VERY_EASY";
  static constexpr const char* UNLOCK_HELL = "UNLOCK_HELL";
  static constexpr const char* UNLOCK_INFERNO = "UNLOCK_INFERNO";
  static constexpr const char* UNLOCK_SPECIAL1 = "UNLOCK_SPECIAL1";
  static constexpr const char* UNLOCK_SPECIAL2 = "UNLOCK_SPECIAL2";
  static constexpr const char* UNLOCK_SPECIAL3 = "UNLOCK_SPECIAL3";

  static constexpr const char* UUID = "UUID";

  static constexpr const char* TOTAL_QUIZ_EASY = "TOTAL_QUIZ_EASY";
  static constexpr const char* TOTAL_QUIZ_NORMAL = "TOTAL_QUIZ_NORMAL";
  static constexpr const char* TOTAL_QUIZ_HARD = "TOTAL_QUIZ_HARD";
  static constexpr const char* TOTAL_QUIZ_EXPERT = "TOTAL_QUIZ_EXPERT";
  static constexpr const char* TOTAL_QUIZ_MASTER = "TOTAL_QUIZ_MASTER";
  static constexpr const char* TOTAL_QUIZ_VERY_EASY = "TOTAL_QUIZ_VERY_EASY";
  static constexpr const char* TOTAL_QUIZ_HELL = "TOTAL_QUIZ_HELL";
  static constexpr const char* TOTAL_QUIZ_INFERNO = "TOTAL_QUIZ_INFERNO";
  static constexpr const char* TOTAL_QUIZ_SPECIAL1 = "TOTAL_QUIZ_SPECIAL1";
  static constexpr const char* TOTAL_QUIZ_SPECIAL2 = "TOTAL_QUIZ_SPECIAL2";
  static constexpr const char* TOTAL_QUIZ_SPECIAL3 = "TOTAL_QUIZ_SPECIAL3";

  static constexpr const char* NICKNAME = "NICKNAME";
  // EnumTournamentType::fnRewardKey picks among these three by mode number: 101 gives the bronze
  // key, 102 the silver and 103 the gold.
  static constexpr const char* REWARD_BRONZE_DATE = "REWARD_BRONZE_DATE";
  static constexpr const char* REWARD_SILVER_DATE = "REWARD_SILVER_DATE";
  static constexpr const char* REWARD_GOLD_DATE = "REWARD_GOLD_DATE";

  // The advance bonus granted by results and not yet paid (a whole number, 0 when none).
  static constexpr const char* TOURNAMENT_PROGRESSIVE_COIN = "TOURNAMENT_PROGRESSIVE_COIN";
  // The results of runs that the server has not yet answered with code 200 (a JSON text: a list of
  // {type, tourment_id, time, period_end}, period_end in UTC seconds).
  static constexpr const char* TOURNAMENT_PENDING_RESULTS = "TOURNAMENT_PENDING_RESULTS";
};
