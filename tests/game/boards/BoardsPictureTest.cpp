// Every board painted mid-stage (a few digits entered, one cell hinted, one with marks, one
// selected, answers of -10 or less where the set has them). Two are compared, with a tolerance,
// with the reference pictures in tests/data/boards; BOARD_PREVIEW_DIR keeps all eleven for review.

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "BoardsFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureDiff.h"

namespace {

constexpr double kOffset = 0;
constexpr rt::Snapshot::Rgba kBackdrop{0xF4, 0xEF, 0xE6, 255};

class BoardsPictureTest : public BoardsFixture {
 protected:
  // The stage nearest the middle of the set with at least four blank cells, preferring one with an
  // answer of -10 or less.
  static std::shared_ptr<const Quiz> fnMidStage(const BoardKind& kind) {
    const auto quizzes = records(kind.set);
    std::shared_ptr<const Quiz> best;
    auto blanks = [](const Quiz& q) { return std::count(q.arQuestion().begin(), q.arQuestion().end(), 1); };
    auto negative = [](const Quiz& q) { return *std::min_element(q.arAnswer().begin(), q.arAnswer().end()) <= -10; };
    for (std::size_t d = 0; d < quizzes.size() / 2; ++d) {
      for (const auto& q : {quizzes[quizzes.size() / 2 + d], quizzes[quizzes.size() / 2 - d]}) {
        if (blanks(*q) < 4) continue;
        if (negative(*q)) return q;
        if (!best) best = q;
      }
    }
    return best;
  }

  // The board of the mode's mid stage on a screen, played a little and fully revealed.
  rt::Snapshot fnPaint(const BoardKind& kind) {
    GameConfig::stage_quiz = fnMidStage(kind);
    const Quiz& quiz = *GameConfig::stage_quiz;
    stage = std::make_shared<rt::Stage>(720, 1280);
    stage->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}));
    board = kind.make();
    board->setX(kOffset);
    stage->addChild(board);
    const auto digits = blankDigits(quiz, quiz.arNumber());
    board->fnGetNextHintPosition();  // first blank: its digit
    board->fnSelectNumber(digits[0]);
    board->fnGetNextHintPosition();  // second: three marks
    for (int m : {2, 5, 8}) board->fnSelectMemo(m);
    board->fnGetNextHintPosition();  // third: a wrong digit
    board->fnSelectNumber(digits[2] % 9 + 1);
    board->fnGetNextHintPosition();  // fourth: hinted
    board->fnHintNumber();
    board->fnGetNextHintPosition();  // the first again, selected
    time.advance(5000);
    return rt::Snapshot::of(*stage);
  }

  rt::Painter painter;  // real fonts for the digits
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<ModeBase> board;
};

TEST_F(BoardsPictureTest, EveryBoardPaints) {
  const char* dir = std::getenv("BOARD_PREVIEW_DIR");
  for (const auto& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    const auto shot = fnPaint(kind);
    if (dir) shot.writePng((std::filesystem::path(dir) / (std::string(kind.name) + ".png")).string());
    // The board covers a good part of the screen's backdrop.
    long drawn = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) drawn += shot.pixel(x, y) != kBackdrop;
    EXPECT_GT(drawn, shot.width() * shot.height() / 16 / 20);
    board->fnDestory();
  }
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

TEST_F(BoardsPictureTest, LooksLikeTheReferencePictures) {
  for (const char* name : {"Inferno", "Special3"}) {
    SCOPED_TRACE(name);
    const auto& kind = *std::find_if(boardKinds().begin(), boardKinds().end(),
                                     [&](const BoardKind& k) { return std::string(k.name) == name; });
    const auto shot = fnPaint(kind);
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/boards/" + name + ".png";
    EXPECT_LT(PictureDiff::differingShare(shot, reference), 0.005) << "compare with " << reference;
    board->fnDestory();
  }
}

}  // namespace
