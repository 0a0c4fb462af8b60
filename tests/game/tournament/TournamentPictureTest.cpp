// A tournament Master board mid-stage (four given cells, a digit, marks, a wrong digit, the
// selection) with the run clock, the period countdown and the run-end figure, painted for a look;
// TOURNAMENT_PREVIEW_DIR keeps the picture.
#include <cstdlib>
#include <filesystem>

#include "TournamentFixture.h"
#include "db/QuizJSON.h"
#include "item/ItemTime.h"
#include "item/TournamentGameTime.h"
#include "item/TournamentRemainingTime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "ui/mode/ModeTournamentMaster.h"

namespace {

using TournamentPictureTest = TournamentFixture;

TEST_F(TournamentPictureTest, AMidStageBoardWithItsClocksPaints) {
  rt::Painter painter;
  GameConfig::stage_quiz = records(QuizJSON_Master::value)[120];
  const Quiz& quiz = *GameConfig::stage_quiz;
  TournamentStageHandler::m_nTime(95);
  int left = 2 * 3600 + 14 * 60 + 5;

  auto stage = std::make_shared<rt::Stage>(720, 1280);
  stage->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}));
  const TournamentRunCounts counts{{}, {0, 0, 0, 0, 4, 0}};
  auto board = stage->addChild(std::make_shared<ModeTournamentMaster>(&counts));
  auto clock = stage->addChild(std::make_shared<TournamentGameTime>());
  clock->setX(480);
  clock->setY(150);
  auto countdown = stage->addChild(std::make_shared<TournamentRemainingTime>(left));
  countdown->setX(20);
  countdown->setY(168);
  auto figure = stage->addChild(std::make_shared<ItemTime>());
  figure->setY(1100);
  figure->fnTimeSeconds(754);

  // The first blank gets a digit, the second marks, the third a digit; the fourth stays selected.
  board->fnGetNextHintPosition();
  board->fnSelectNumber(quiz.arNumber()[0]);
  board->fnGetNextHintPosition();
  for (int m : {2, 5, 8}) board->fnSelectMemo(m);
  board->fnGetNextHintPosition();
  board->fnSelectNumber(7);
  board->fnGetNextHintPosition();
  clock->fnTimeStart();
  time.advance(5000);

  const auto shot = rt::Snapshot::of(*stage);
  if (const char* dir = std::getenv("TOURNAMENT_PREVIEW_DIR"))
    shot.writePng((std::filesystem::path(dir) / "TournamentMaster.png").string());
  EXPECT_EQ(clock->m_nTime, 100);
  EXPECT_EQ(left, 2 * 3600 + 14 * 60);
  board->fnDestory();
  clock->fnDestory();
  countdown->fnDestory();
}

}  // namespace
