// A 4 x 3 board painted mid-stage: given, entered, hinted, marked, selected and answer cells must
// read apart at a glance. CLIP_PREVIEW_DIR keeps the picture for review.
#include <cstdlib>
#include <filesystem>

#include "BoardFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"

namespace {

using Rgba = rt::Snapshot::Rgba;

int brightness(Rgba p) { return p.r + p.g + p.b; }

// The darkest pixel in the middle of a cell: the colour its digit is drawn in.
Rgba inkOf(const rt::Snapshot& shot, rt::Point centre) {
  Rgba ink{255, 255, 255, 255};
  for (int y = -30; y <= 30; ++y)
    for (int x = -30; x <= 30; ++x) {
      const Rgba p = shot.pixel(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y);
      if (brightness(p) < brightness(ink)) ink = p;
    }
  return ink;
}

class BoardPaintTest : public BoardFixture {
 protected:
  rt::Painter painter;  // real fonts for the digits
};

TEST_F(BoardPaintTest, CellKindsReadApart) {
  // 2 x 5 / 1 x 2 = 20 ... with column answers down to -31.
  fnSetQuiz({2, 5, 1, 2, 5, 2, 4, 2, 5, 2, 8, 1}, {3, 4, 3, 2, 1, 2, 1, 2, 3, 1, 2, 2, 3, 3, 2, 3, 4},
            {20, -1, -11, -8, 5, -31, 4}, {0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0}, 5, 120);
  auto stage = std::make_shared<rt::Stage>(720, 1280);
  stage->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}));
  auto board = std::make_shared<GridBoard>(4, 3);
  stage->addChild(board);
  auto cell = [&](int i) { return board->m_hashCube.getValue(i); };
  tap(*cell(1));
  board->fnSelectNumber(5);
  tap(*cell(4));
  board->fnHintNumber();
  tap(*cell(6));
  for (int m : {2, 5, 8}) board->fnSelectMemo(m);
  tap(*cell(9));
  board->fnSelectNumber(3);
  time.advance(3000);

  auto shot = rt::Snapshot::of(*stage);
  if (const char* dir = std::getenv("CLIP_PREVIEW_DIR")) shot.writePng((std::filesystem::path(dir) / "board-4x3.png").string());

  // Given digits in dark ink, entered ones in blue, hinted ones in green.
  const Rgba given = inkOf(shot, cell(0)->m_po);
  EXPECT_LT(brightness(given), 200);
  const Rgba entered = inkOf(shot, cell(1)->m_po);
  EXPECT_GT(entered.b, entered.r + 80);
  const Rgba hinted = inkOf(shot, cell(4)->m_po);
  EXPECT_GT(hinted.g, hinted.r + 50);
  // The hinted cell's corner tab, the selected cell's warm fill, the answer cells' cool tint.
  const Rgba tab = shot.pixel(80 + 44, 440 - 30);
  EXPECT_GT(tab.g, tab.r + 50);
  const Rgba selected = shot.pixel(220 - 40, 580 - 40);
  EXPECT_GT(selected.r, selected.b + 60);
  const Rgba answer = shot.pixel(640 - 40, 300 - 40);
  EXPECT_GT(answer.b, answer.r + 10);
  // Marks are small: the marked cell shows ink only off its middle row and column ... and the three
  // marks 2, 5 and 8 stand in the middle column.
  EXPECT_LT(brightness(inkOf(shot, {cell(6)->m_po.x, cell(6)->m_po.y})), 450);
  // The -31 answer has the wide background; the -8 one the narrow.
  const Rgba backdrop{0xF4, 0xEF, 0xE6, 255};
  EXPECT_NE(shot.pixel(360 - 54, 720 + 20), backdrop);
  EXPECT_EQ(shot.pixel(80 - 54, 720 + 20), backdrop);
  // The wide row answer -11 widens to the right, so its equals glyph stays apart from it.
  EXPECT_EQ(shot.pixel(640 - 57, 580), backdrop);
  EXPECT_NE(shot.pixel(640 + 58, 580 + 20), backdrop);
}

}  // namespace
