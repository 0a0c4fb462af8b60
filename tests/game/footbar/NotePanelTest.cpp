// The scratch pad under a finger: strokes painted in the pen's colour only while the pen is down
// over the writing area, the clear, and the pen colour stored and brought back by the next pad.
#include <gtest/gtest.h>

#include <cmath>

#include "Enum/EnumLocalSave.h"
#include "FootBarFixture.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"

namespace {

class NotePanelTest : public FootBarFixture {
 protected:
  void SetUp() override {
    FootBarFixture::SetUp();
    fnBuildBar();
    openPad();
  }
  void down(double x, double y) { at(x, y, &rt::HeadlessHost::pointerDown); }
  void move(double x, double y) { at(x, y, &rt::HeadlessHost::pointerMove); }
  void up(double x, double y) { at(x, y, &rt::HeadlessHost::pointerUp); }
  void at(double x, double y, void (rt::HeadlessHost::*input)(double, double)) {
    const rt::Point p = padToStage(x, y);
    (host.*input)(p.x, p.y);
  }
  // A stroke from a to b in small steps, as a finger's moves come in.
  void drag(rt::Point a, rt::Point b) {
    down(a.x, a.y);
    for (int i = 1; i <= 10; ++i) move(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
    up(b.x, b.y);
  }
  // The colour at a pad position as painted on the screen.
  std::uint32_t colourAt(double x, double y) {
    const auto shot = rt::Snapshot::of(host.stage());
    const rt::Point p = padToStage(x, y);
    const auto px = shot.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    return (std::uint32_t{px.r} << 16) | (std::uint32_t{px.g} << 8) | px.b;
  }
  void tapPad(double x, double y) {
    const rt::Point p = padToStage(x, y);
    host.tap(p.x, p.y);
  }
  // The middle of colour button n and of the clear button in the strip at (250, 55).
  static double colourY(int n) { return 90 + 40 * n; }
  void tapColour(int n) { tapPad(290, colourY(n)); }
  void tapClear() { tapPad(295, 88); }

  rt::Painter painter;  // real fonts
};

TEST_F(NotePanelTest, AStrokeFollowsTheFingerInThePenColourAndTheClearWipesIt) {
  const std::uint32_t paper = colourAt(-100, 200);
  drag({-200, 200}, {0, 200});
  EXPECT_EQ(colourAt(-100, 200), 0x000000u) << "black, the first launch's pen";
  EXPECT_EQ(colourAt(-100, 206), paper) << "3 units wide";

  tapClear();
  EXPECT_EQ(colourAt(-100, 200), paper);
  tapClear();  // harmless on an empty pad
  EXPECT_EQ(colourAt(-100, 200), paper);

  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    tapColour(n);
    const double y = 60 + 45 * n;
    drag({-300, y}, {-150, y});
    EXPECT_EQ(colourAt(-220, y), GameNotePanel::PEN_COLORS[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_EQ(colourAt(-220, 105), 0x000000u) << "a new colour leaves the earlier strokes as they were";
  EXPECT_TRUE(audio->plays().size() == 1u) << "only the pad's toggle played: colours and clear are silent";
}

TEST_F(NotePanelTest, ALongStrokeStaysOneUnbrokenLineAndTheClearWipesAllOfIt) {
  const std::uint32_t paper = colourAt(-300, 250);
  down(-330, 250);
  for (int i = 1; i <= 500; ++i) move(-330 + i, 250 + (i / 100) * 20);  // five steps down, one unit a move
  up(170, 350);
  const auto shot = rt::Snapshot::of(host.stage());
  for (int x = -325; x <= 165; x += 5) {
    const int step = (x + 330) / 100;
    if ((x + 330) % 100 < 3) continue;  // where the line steps down
    const rt::Point p = padToStage(x, 250 + step * 20);
    const auto px = shot.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_EQ((px.r << 16) | (px.g << 8) | px.b, 0) << "at x " << x;
  }
  tapClear();
  for (int x : {-300, -100, 100}) EXPECT_EQ(colourAt(x, 250 + (x + 330) / 100 * 20), paper) << x;
}

TEST_F(NotePanelTest, OnlyMovesWithThePenDownOverTheWritingAreaDraw) {
  const std::uint32_t paper = colourAt(-100, 300);
  tapPad(-100, 300);  // a tap without a move
  EXPECT_EQ(colourAt(-100, 300), paper);
  EXPECT_EQ(colourAt(-100, 299), paper);

  move(-200, 300);  // pen up
  move(-100, 300);
  EXPECT_EQ(colourAt(-150, 300), paper);

  // Out of the area onto the colour strip and released there: the pen stays down, and the next move
  // over the area draws on from the last point inside it.
  down(-100, 330);
  move(100, 330);
  move(290, 330);  // over the strip: nothing drawn there
  up(290, 330);
  EXPECT_EQ(colourAt(200, 330), paper);
  move(100, 370);
  EXPECT_EQ(colourAt(100, 350), 0x000000u) << "from the last point (100, 330) to (100, 370)";
  up(100, 370);
  move(0, 370);
  EXPECT_EQ(colourAt(50, 370), paper) << "released over the area: the pen is up";

  // A new press starts at the press point, one unit higher.
  down(-300, 390);
  move(-250, 390);
  EXPECT_EQ(colourAt(-275, 390), 0x000000u);
  EXPECT_EQ(colourAt(-150, 375), paper) << "nothing joins it to the earlier stroke";
}

TEST_F(NotePanelTest, ClosedThePadNeitherShowsNorTakesAStroke) {
  tapPadToggle();
  host.advance(250);
  const std::uint32_t before = colourAt(-100, 200);
  drag({-200, 200}, {0, 200});
  EXPECT_EQ(colourAt(-100, 200), before);
  openPad();
  EXPECT_NE(colourAt(-100, 200), 0x000000u) << "nothing was drawn on the hidden pad";
}

TEST_F(NotePanelTest, ThePenColourIsStoredAndTheNextPadStartsWithIt) {
  EXPECT_EQ(stored(EnumLocalSave::PEN_COLOR), rt::StoredValue(std::int64_t{1})) << "first launch stores 1";
  EXPECT_EQ(colourAt(325, colourY(1)), 0x000000u) << "the mark beside colour 1";
  tapColour(3);
  EXPECT_EQ(stored(EnumLocalSave::PEN_COLOR), rt::StoredValue(std::int64_t{3}));
  EXPECT_EQ(colourAt(325, colourY(3)), 0x000000u);
  EXPECT_NE(colourAt(325, colourY(1)), 0x000000u) << "one mark only";
  tapColour(3);  // again: the same mark and value
  EXPECT_EQ(colourAt(325, colourY(3)), 0x000000u);

  drag({-200, 200}, {0, 200});
  fnBuildBar();  // the next stage: an empty pad with the stored colour
  openPad();
  EXPECT_NE(colourAt(-100, 200), 0xFFAA33u);
  EXPECT_EQ(bar->fnGetNotePanel()->m_nColor, 3);
  EXPECT_EQ(colourAt(325, colourY(3)), 0x000000u);
  drag({-200, 300}, {0, 300});
  EXPECT_EQ(colourAt(-100, 300), 0xFFAA33u);

  for (const rt::StoreValue& damaged : {rt::StoreValue(std::int64_t{0}), rt::StoreValue(std::int64_t{8}),
                                        rt::StoreValue(std::string("red"))}) {
    LocalSaver::instance().save(EnumLocalSave::PEN_COLOR, damaged);
    fnBuildBar();
    EXPECT_EQ(bar->fnGetNotePanel()->m_nColor, 1);
    EXPECT_EQ(stored(EnumLocalSave::PEN_COLOR), rt::StoredValue(std::int64_t{1}));
  }
  EXPECT_TRUE(traces.has("PEN_COLOR holds no pen colour"));
}

TEST_F(NotePanelTest, StrokesOutliveClosingTheHintTapAndAPassButEndWithTheBar) {
  drag({-200, 200}, {0, 200});
  tapHint();
  host.advance(250);
  openPad();
  EXPECT_EQ(colourAt(-100, 200), 0x000000u);
  bar->fnGamePass();
  host.advance(250);
  openPad();
  EXPECT_EQ(colourAt(-100, 200), 0x000000u);

  bar->fnDestory();  // its pad hears no finger any more
  drag({-200, 300}, {0, 300});
  EXPECT_NE(colourAt(-100, 300), 0x000000u);
}

}  // namespace
