#include "runtime/render/IdleTrim.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"

namespace {

// A host gives memory back at a wait after a paint, when the screen rests: the wait is for input
// alone or for a timer a while off. Between an animation's frames, or with nothing painted since
// the last time, it does nothing.
TEST(IdleTrim, GivesBackAtAWaitAfterAPaintOnlyWhenTheScreenRests) {
  const struct {
    const char* what;
    bool painted;
    std::optional<double> msUntilNext;
    bool trims;
  } cases[] = {
      {"a wait for input", true, std::nullopt, true},
      {"a timer a second off", true, 1000, true},
      {"a timer just far enough off", true, rt::IdleTrim::kIdleMs, true},
      {"the next frame of an animation", true, 16, false},
      {"a timer due now", true, 0, false},
      {"nothing painted", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    auto stage = std::make_shared<rt::Stage>(100, 100);
    // A shape that keeps a raster, and one more that leaves the screen.
    const auto outlined = [] {
      return std::make_shared<rt::Shape>(
          std::vector{rt::DrawCommand::rect({0, 0, 40, 40}, 6).filled({0x3366CC}).stroked({{0x112244}, 3})});
    };
    stage->addChild(outlined());
    auto leaving = stage->addChild(outlined());
    rt::Painter painter;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    rt::IdleTrim idle;
    ASSERT_TRUE(painter.paint(*stage, surface));
    idle.painted();
    ASSERT_TRUE(idle.beforeWait(painter, std::nullopt)) << c.what;
    ASSERT_EQ(painter.held().rasters, 2u) << c.what;
    stage->removeChild(*leaving);
    ASSERT_TRUE(painter.paint(*stage, surface));
    if (c.painted) idle.painted();
    ASSERT_EQ(painter.held().rasters, 2u) << c.what;

    EXPECT_EQ(idle.beforeWait(painter, c.msUntilNext), c.trims) << c.what;
    EXPECT_EQ(painter.held().rasters, c.trims ? 1u : 2u) << c.what;
    // What an animation's frame left is given back at the next wait at rest; what was given back
    // is not given back again.
    EXPECT_EQ(idle.beforeWait(painter, std::nullopt), c.painted && !c.trims) << c.what;
    EXPECT_EQ(painter.held().rasters, c.painted ? 1u : 2u) << c.what;
    cairo_surface_destroy(surface);
  }
}

}  // namespace
