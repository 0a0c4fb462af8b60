/*
 * Assigns start values to static fields of GameConfig and TournamentLeaderboardTime, which outlive
 * a launch inside one process; a field not listed here keeps what the previous launch left in it.
 */
#include "ProcessState.h"

#include "Enum/EnumLang.h"
#include "GameConfig.h"
#include "module/TournamentLeaderboardTime.h"

void ProcessState::reset() {
  GameConfig::UUID.clear();
  GameConfig::first_time = true;
  GameConfig::first_sign_in = false;
  GameConfig::stage_scale_ratio = 1;
  GameConfig::stage_displacement_x = 0;
  GameConfig::stage_displacement_y = 0;
  GameConfig::object_adjuct_position_x = 0;
  GameConfig::object_adjuct_position_y = 0;
  GameConfig::device_Language = EnumLang::EN;
  GameConfig::stage_mode = 0;
  GameConfig::stage_QuizJSON.clear();
  GameConfig::stage_quiz = nullptr;
  GameConfig::NICKNAME.clear();
  TournamentLeaderboardTime::left = 0;
}
