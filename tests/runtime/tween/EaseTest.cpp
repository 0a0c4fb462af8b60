/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value. Named curves are
 * tested at both ends and against hand-worked values in the middle, and the ones that leave the
 * range are checked for doing so. The rest covers how a curve is chosen: by exact name, from a
 * callable, or linear by default and for a name that is not known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "support/TraceCapture.h"
#include "runtime/tween/Ease.h"

namespace {

const char* const kNames[] = {
    "linear",         "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",   "easeOutCubic",
    "easeInOutCubic", "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",   "easeOutQuint",
    "easeInOutQuint", "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",    "easeOutExpo",
    "easeInOutExpo",  "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",    "easeOutBack",
    "easeInOutBack",  "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce",  "easeOutBounce",
    "easeInOutBounce"};

TEST(Ease, EveryNamedCurveStartsAt0AndEndsAt1) {
  TraceCapture traces;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(rt::Ease::known(name));
    const rt::Ease ease(name);
    EXPECT_NEAR(ease(0), 0, 1e-12);
    EXPECT_NEAR(ease(1), 1, 1e-12);
  }
  // Looking up a known name must leave no trace, since a trace is how an unknown one is reported.
  EXPECT_TRUE(traces.lines.empty());
}

TEST(Ease, MidValuesFollowTheirFormulas) {
  // The overshoot constant of the back curves, used in their expected values below.
  const double s = 1.70158;
  // The in-out curves join two halves: easeInOutQuad is 2 * t^2 up to the middle, 0.125 at 0.25,
  // and its mirror image after that, 0.875 at 0.75. In and out forms mirror each other as well, so
  // easeInElastic at 0.9 is 1 - 1.25 = -0.25, from easeOutElastic at 0.1.
  struct Case {
    const char* name;
    double t;
    double expected;
  } const cases[] = {
      {"linear", 0.3, 0.3},
      {"easeInQuad", 0.5, 0.25},
      {"easeOutQuad", 0.5, 0.75},
      {"easeInOutQuad", 0.25, 0.125},
      {"easeInOutQuad", 0.75, 0.875},
      {"easeInCubic", 0.5, 0.125},
      {"easeInQuart", 0.5, 0.0625},
      {"easeOutQuart", 0.5, 0.9375},
      {"easeInOutQuint", 0.25, 16 * std::pow(0.25, 5)},
      {"easeOutSine", 0.5, std::sin(std::numbers::pi / 4)},
      {"easeInOutSine", 0.5, 0.5},
      {"easeInExpo", 0.5, std::pow(2, -5)},
      {"easeOutExpo", 0.5, 1 - std::pow(2, -5)},
      {"easeInOutExpo", 0.5, 0.5},
      {"easeInOutExpo", 0.25, std::pow(2, -5) / 2},
      {"easeOutCirc", 0.5, std::sqrt(0.75)},
      {"easeInBack", 0.5, 0.25 * ((s + 1) * 0.5 - s)},  // dips below the start
      {"easeOutBack", 0.5, 1 + 0.25 * ((s + 1) * -0.5 + s)},
      {"easeOutElastic", 0.1, 1.25},  // 2^-1 * sin(pi / 6) above the end
      {"easeInElastic", 0.9, -0.25},
      {"easeOutBounce", 0.5, 0.765625},
      {"easeInBounce", 0.5, 1 - 0.765625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
    EXPECT_NEAR(rt::Ease(c.name)(c.t), c.expected, 1e-12);
  }
}

TEST(Ease, BackOvershootsAndElasticRings) {
  double peak = 0;
  // The peak lies between samples, so 101 points come near it and the check allows 0.01 around a
  // ten percent overshoot.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, rt::Ease("easeOutBack")(i / 100.0));
  EXPECT_NEAR(peak, 1.1, 0.01);
  // At 0.3 the curve is 0.09 * (2.70158 * 0.3 - 1.70158), about -0.08, so it first pulls back
  // behind the start.
  EXPECT_LT(rt::Ease("easeInBack")(0.3), 0);
}

TEST(Ease, AnUnknownNameIsTracedAndEasesLinearly) {
  TraceCapture traces;
  const rt::Ease ease("easeOutWobble");
  EXPECT_TRUE(traces.has("easeOutWobble"));
  EXPECT_FALSE(rt::Ease::known("easeOutWobble"));
  EXPECT_FALSE(rt::Ease::known("EaseOutQuad")) << "names are exact";
  EXPECT_DOUBLE_EQ(ease(0.4), 0.4);
}

TEST(Ease, ACurveOfOnesOwn) {
  const rt::Ease ease([](double t) { return t * t * t; });
  EXPECT_DOUBLE_EQ(ease(0.5), 0.125);
  // An Ease made without arguments is linear.
  EXPECT_DOUBLE_EQ(rt::Ease()(0.7), 0.7);
}

}  // namespace
