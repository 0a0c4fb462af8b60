// An idle stage screen costs nothing between the clock's ticks: with the reveal and the badge's
// drop-in over, the screen needs paint once a second, what changes between two frames lies within
// the clock, and the clock's count is synced to the disk once every five seconds.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>

#include "BattleFixture.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "runtime/store/KeyValueStore.h"

namespace {

class BattleIdleTest : public BattleFixture {};

TEST_F(BattleIdleTest, TheIdleScreenRepaintsOnlyTheClockOnceASecond) {
  host.resize(1080, 1920);
  fnOpen(5, 150);
  host.advance(5000);  // every tween of the opening has ended
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  painter.paint(host.stage(), surface);
  int paints = 0;
  for (int frame = 0; frame < 10 * 60; ++frame) {  // ten seconds of frames at 60 a second
    host.advance(1000.0 / 60);
    paints += painter.paint(host.stage(), surface);
  }
  cairo_surface_destroy(surface);
  EXPECT_EQ(paints, 10);

  const auto before = rt::Snapshot::of(host.stage());
  host.advance(1000);
  const auto after = rt::Snapshot::of(host.stage());
  int left = after.width(), top = after.height(), right = -1, bottom = -1;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (!(before.pixel(x, y) == after.pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0) << "the tick showed";
  const rt::Rect face = clock()->getBounds(host.stagePtr().get());
  EXPECT_GE(left, face.x);
  EXPECT_GE(top, face.y);
  EXPECT_LE(right, face.x + face.width);
  EXPECT_LE(bottom, face.y + face.height);
}

// The clock saves its count every second, but a stage left open syncs the store only every five
// seconds; a digit entered is synced within the second, with no sync inside the tap.
TEST_F(BattleIdleTest, AnOpenStageSyncsItsClockEveryFiveSecondsAndADigitWithinTheSecond) {
  fnOpen(3, 21);
  host.advance(5000);
  struct Syncs {
    Syncs() {
      rt::KeyValueStore::setProbe([this](rt::KeyValueStore::Probe p) { n += p == rt::KeyValueStore::Probe::Sync; });
    }
    ~Syncs() { rt::KeyValueStore::setProbe(nullptr); }
    int n = 0;
  } syncs;
  const std::string before = clockText();
  host.advance(30000);
  ASSERT_NE(clockText(), before);
  EXPECT_GE(syncs.n, 5);
  EXPECT_LE(syncs.n, 6) << "30 s of ticks";
  const int idle = syncs.n;
  const auto cell = blanks().front();
  ASSERT_TRUE(tapCell(*cell));
  ASSERT_TRUE(tapKey(solution(*cell)));
  EXPECT_EQ(syncs.n, idle);
  host.advance(1000);
  EXPECT_EQ(syncs.n, idle + 1);
}

}  // namespace
