/*
 * Gives GameConfig's static fields their single definition and the values they hold until
 * start-up, a resize or a screen writes them.
 */
#include "GameConfig.h"

#include "Enum/EnumLang.h"

std::string GameConfig::UUID;
bool GameConfig::first_time = true;
bool GameConfig::first_sign_in = false;
// The design is drawn unscaled until QuizCube::onResize accepts a drawing area.
double GameConfig::stage_scale_ratio = 1;
double GameConfig::stage_displacement_x = 0;
double GameConfig::object_adjuct_position_x = 0;
double GameConfig::stage_displacement_y = 0;
double GameConfig::object_adjuct_position_y = 0;
std::string GameConfig::device_Language = EnumLang::EN;
int GameConfig::stage_mode = 0;
std::string GameConfig::stage_QuizJSON;
std::shared_ptr<const Quiz> GameConfig::stage_quiz;
std::string GameConfig::NICKNAME;
StageRecord GameConfig::stageRecord;
CoinRecord GameConfig::coinRecord;
TournamentScoreRecord GameConfig::tournamentScoreRecord;
