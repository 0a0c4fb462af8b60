// Every board painted mid-stage (a few digits entered, one cell hinted, one with marks, one
// selected, answers of -10 or less where the set has them). Two are compared, with a tolerance,
// with the reference pictures in tests/data/boards; BOARD_PREVIEW_DIR keeps all eleven for review.
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "BoardsFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"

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

// Share of pixels whose colour differs by more than a little from the reference picture; 1 when the
// picture is missing or of another size.
double differingShare(const rt::Snapshot& shot, const std::string& reference) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(reference.c_str());
  double share = 1;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(png) == shot.width() &&
      cairo_image_surface_get_height(png) == shot.height()) {
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    long differing = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const auto* p = data + y * stride + x * 4;  // premultiplied BGRA; the pictures are opaque
        const auto s = shot.pixel(x, y);
        const int d = std::abs(p[2] - s.r) + std::abs(p[1] - s.g) + std::abs(p[0] - s.b);
        differing += d > 48;
      }
    share = static_cast<double>(differing) / (shot.width() * shot.height());
  }
  cairo_surface_destroy(png);
  return share;
}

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
    EXPECT_LT(differingShare(shot, reference), 0.005) << "compare with " << reference;
    board->fnDestory();
  }
}

}  // namespace
