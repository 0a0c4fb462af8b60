// The touch scroll controller under a finger on a headless stage: taps still reach the content,
// drags move it and tap nothing, throws glide and stop, edges give way and spring back.
#include "runtime/input/TouchScroller.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/input/PointerEvent.h"

namespace {

struct Clicks : rt::Owner {
  int count = 0;
  void onClick(rt::Event&) { ++count; }
};

// A 300 x 100 viewport at (0, 500) showing a 900-unit strip that holds a tappable block at 0..100.
struct TouchScrollerTest : ::testing::Test {
  rt::HeadlessHost host;
  std::shared_ptr<rt::Container> viewport = std::make_shared<rt::Container>();
  std::shared_ptr<rt::Container> content = std::make_shared<rt::Container>();
  std::shared_ptr<rt::Container> block = std::make_shared<rt::Container>();
  Clicks clicks;
  std::unique_ptr<rt::TouchScroller> scroller;

  TouchScrollerTest() {
    viewport->setY(500);
    host.stage().addChild(viewport);
    content->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 900, 100}).filled({0xEEEEEE})}));
    block->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 100, 100}).filled({0x3366AA})}));
    block->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(&clicks, &Clicks::onClick));
    content->addChild(block);
    viewport->addChild(content);
    scroller = std::make_unique<rt::TouchScroller>(viewport, content, 300, 100);
    scroller->setVertical(false);
  }

  // A finger from x0 to x1 at y 550 in `steps` moves of `msEach`, then lifted there.
  void drag(double x0, double x1, int steps, double msEach, double holdMs = 0) {
    host.pointerDown(x0, 550);
    for (int i = 1; i <= steps; ++i) {
      host.advance(msEach);
      host.pointerMove(x0 + (x1 - x0) * i / steps, 550);
    }
    host.advance(holdMs);
    host.pointerUp(x1, 550);
  }
};

TEST_F(TouchScrollerTest, APressThatHardlyMovesIsATapAndADragMovesTheContentWithoutATap) {
  drag(50, 50 - rt::TouchScroller::kDragStart + 1, 1, 16);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(content->x(), 0);

  // Held still before lifting, so nothing is thrown: the content stays where the finger left it,
  // measured from where the drag began.
  drag(80, 20, 6, 16, 300);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_DOUBLE_EQ(content->x(), -(60 - 20));
  EXPECT_FALSE(scroller->moving());
  host.tap(55, 550);  // the block, moved left with the content to -40 .. 60
  EXPECT_EQ(clicks.count, 2);
}

TEST_F(TouchScrollerTest, AThrowGlidesOnSlowsDownAndStopsAtTheFarEdgeWithNothingLeftRunning) {
  drag(250, 150, 5, 16);  // about 1.25 units per ms
  const double released = content->x();
  host.advance(100);
  EXPECT_LT(content->x(), released);
  EXPECT_TRUE(scroller->moving());
  host.advance(5000);
  EXPECT_FALSE(scroller->moving());
  EXPECT_GE(content->x(), -600);
  EXPECT_LT(content->x(), released - 100);
  EXPECT_FALSE(rt::Scheduler::instance().msUntilNext());

  // A hard throw left overshoots the end, then springs back to rest exactly on it.
  drag(290, 10, 4, 8);
  double furthest = 0;
  for (int i = 0; i < 300; ++i) {
    host.advance(16);
    furthest = std::min(furthest, content->x());
  }
  EXPECT_LT(furthest, -600);
  EXPECT_EQ(content->x(), -600);
  EXPECT_FALSE(scroller->moving());
}

TEST_F(TouchScrollerTest, PulledPastTheStartTheContentGivesWayHalfAndSpringsBackAndADisabledAxisStays) {
  host.pointerDown(50, 550);
  host.pointerMove(62, 550);
  host.pointerMove(162, 950);  // far below the viewport: the finger is still followed
  EXPECT_DOUBLE_EQ(content->x(), 100 * rt::TouchScroller::kResistance);  // measured from 62
  EXPECT_EQ(content->y(), 0);
  host.advance(300);
  host.pointerUp(162, 950);
  EXPECT_EQ(clicks.count, 0);
  host.advance(50);
  EXPECT_GT(content->x(), 0);
  EXPECT_LT(content->x(), 50);
  host.advance(3000);
  EXPECT_EQ(content->x(), 0);
  EXPECT_FALSE(scroller->moving());

  // An up-and-down move is no drag when vertical scrolling is off: it stays a tap.
  drag(50, 50, 1, 16);
  host.pointerDown(50, 520);
  host.pointerMove(50, 590);
  host.pointerUp(50, 590);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(clicks.count, 2);
}

}  // namespace
