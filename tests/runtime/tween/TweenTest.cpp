/*
 * Runs tweens on a plain object and checks its values, the order of completions, and what happens
 * when tweens are killed, overlap or lose their target. A tween gets a target whose lifetime it
 * watches and a list of properties, each with a name, a getter, a setter and an end value. The
 * scheduler steps it frame by frame as time advances, sets the end value and then runs the
 * completion. The name is what tells two tweens of one target that they move the same property.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "runtime/event/Handler.h"
#include "runtime/tween/Tween.h"

namespace {

// A target with two float properties and a lifetime of its own.
struct Box : rt::Owner {
  double a = 0;
  double b = 0;
  // Takes a pointer to member, so one function serves both fields. The getter and setter keep
  // this, which makes them usable only while the box lives; that is why tweens of it are started
  // with a target made from the same box.
  rt::TweenProperty prop(double Box::*field, std::string name, double end) {
    return {std::move(name), [this, field] { return this->*field; }, [this, field](double v) { this->*field = v; },
            end};
  }
};

struct Tweened : ::testing::Test {
  ManualTime time;
  Box box;
  rt::Owner listener;
  std::vector<std::string> log;
  rt::Handler<> done(std::string what) {
    return rt::Handler<>(&listener, what, [this, what] { log.push_back(what); });
  }
  // Names and lambdas both convert to an Ease, so tests can pass either one here.
  rt::TweenId tweenA(double seconds, double end, const rt::Ease& ease, std::string what) {
    return rt::Tween::to(rt::TweenTarget::of(box), seconds, {box.prop(&Box::a, "a", end)}, ease, done(what));
  }
};

TEST_F(Tweened, MovesAlongTheCurveAndLandsOnTheEndValueAtTheEndTime) {
  box.a = 10;
  // Keeps the value of the property as the completion finds it, which shows that the end value was
  // set first.
  std::vector<double> atCompletion;
  rt::Tween::to(rt::TweenTarget::of(box), 0.2, {box.prop(&Box::a, "a", 20)}, "linear",
                rt::Handler<>(&listener, "done", [&] { atCompletion.push_back(box.a); }));
  time.advance(100);
  EXPECT_NEAR(box.a, 15, 1e-9);
  // At 199.9 ms the tween is still short of its end, so the value must not have landed early.
  time.advance(99.9);
  EXPECT_LT(box.a, 20);
  EXPECT_TRUE(atCompletion.empty());
  time.advance(0.1);
  EXPECT_EQ(atCompletion, std::vector<double>{20}) << "the completion runs once, after the end value is set";
  EXPECT_FALSE(rt::Tween::isTweening(&box));
  EXPECT_EQ(time.scheduler().msUntilNext(), std::nullopt) << "no frames once nothing moves";
  time.advance(1000);
  EXPECT_EQ(atCompletion.size(), 1u);
}

TEST_F(Tweened, TheEasingShapesTheSteps) {
  tweenA(1, 100, "easeInQuad", "done");
  time.advance(500);
  // Half the time gives 0.5 squared, a quarter of the way to 100.
  EXPECT_NEAR(box.a, 25, 1e-9);
  time.advance(500);
  EXPECT_EQ(box.a, 100);
}

TEST_F(Tweened, ACurveOfOnesOwn) {
  tweenA(1, 100, [](double t) { return t < 0.5 ? 0.0 : 1.0; }, "done");
  time.advance(400);
  EXPECT_EQ(box.a, 0);
  // This reaches 600 ms, past the step at half time, so the curve answers 1 and the value is at
  // 100 before the tween has ended.
  time.advance(200);
  EXPECT_EQ(box.a, 100);
}

TEST_F(Tweened, CompletionsRunInTheOrderTheTweensEnd) {
  Box other;
  tweenA(0.5, 1, "linear", "half second");
  rt::Tween::to(rt::TweenTarget::of(other), 0.2, {other.prop(&Box::a, "a", 1)}, "easeOutBack", done("short"));
  rt::Tween::to(rt::TweenTarget::of(other), 0.5, {other.prop(&Box::b, "b", 1)}, "linear", done("same instant"));
  time.advance(1000);
  // Two tweens end at 500 ms, and they complete in the order they were started.
  EXPECT_EQ(log, (std::vector<std::string>{"short", "half second", "same instant"}));
}

TEST_F(Tweened, KillingTheTweensOfATargetStopsThemWhereTheyAreAndDropsTheirCompletions) {
  tweenA(1, 100, "linear", "a");
  rt::Tween::to(rt::TweenTarget::of(box), 1, {box.prop(&Box::b, "b", 100)}, "linear", done("b"));
  Box other;
  rt::Tween::to(rt::TweenTarget::of(other), 1, {other.prop(&Box::a, "a", 100)}, "linear", done("other"));
  time.advance(500);
  rt::Tween::killTweensOf(&box);
  EXPECT_FALSE(rt::Tween::isTweening(&box));
  EXPECT_TRUE(rt::Tween::isTweening(&other));
  // Read after the kill and compared exactly later, so any further step would show.
  const double a = box.a;
  time.advance(1000);
  EXPECT_EQ(box.a, a);
  EXPECT_NEAR(a, 50, 1e-9);
  EXPECT_EQ(log, std::vector<std::string>{"other"});
}

TEST_F(Tweened, KillingOneTweenLeavesTheOthers) {
  const rt::TweenId first = tweenA(1, 100, "linear", "a");
  rt::Tween::to(rt::TweenTarget::of(box), 1, {box.prop(&Box::b, "b", 100)}, "linear", done("b"));
  rt::Tween::kill(first);
  time.advance(1000);
  EXPECT_EQ(log, std::vector<std::string>{"b"});
  // The tween was killed before its first frame, so the value never left 0.
  EXPECT_EQ(box.a, 0);
}

TEST_F(Tweened, TwoTweensOfOneTarget) {
  // Different properties: both run to their ends.
  tweenA(0.2, 10, "linear", "a");
  rt::Tween::to(rt::TweenTarget::of(box), 0.4, {box.prop(&Box::b, "b", 20)}, "linear", done("b"));
  time.advance(400);
  EXPECT_EQ(box.a, 10);
  EXPECT_EQ(box.b, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  log.clear();

  // The same property: the later tween takes it over; the earlier one, left with nothing to move,
  // ends without its completion.
  tweenA(1, 100, "linear", "hide");
  time.advance(100);
  // Starts from about 10, where the first tween has brought the value. If that one kept the
  // property, it would finish at 100 long after this one had reached 0.
  tweenA(0.2, 0, "linear", "show");
  time.advance(1000);
  EXPECT_EQ(box.a, 0);
  EXPECT_EQ(log, std::vector<std::string>{"show"});
  log.clear();

  // Sharing one property: the earlier tween keeps the other and still completes.
  rt::Tween::to(rt::TweenTarget::of(box), 0.5, {box.prop(&Box::a, "a", 50), box.prop(&Box::b, "b", 50)}, "linear",
                done("both"));
  time.advance(100);
  // Takes over a at 100 ms and ends at 200, while the earlier tween goes on moving b until 500.
  // That is why its completion comes second.
  tweenA(0.1, -5, "linear", "a only");
  time.advance(1000);
  EXPECT_EQ(box.a, -5);
  EXPECT_EQ(box.b, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a only", "both"}));
}

TEST_F(Tweened, ACompletionMayStartTheNextTweenOfItsTarget) {
  rt::Tween::to(rt::TweenTarget::of(box), 1, {box.prop(&Box::a, "a", 800)}, "easeOutElastic",
                rt::Handler<>(&listener, "show done", [&] {
                  log.push_back("shown");
                  // The first tween is ending as this one starts on the same property. The new one
                  // must neither be ended along with it nor move the value within the same
                  // instant, so a still reads 800 after the first advance.
                  rt::Tween::to(rt::TweenTarget::of(box), 0.1, {box.prop(&Box::a, "a", 1500)}, "linear",
                                done("hidden"));
                }));
  time.advance(1000);
  EXPECT_EQ(box.a, 800);
  time.advance(100);
  EXPECT_EQ(box.a, 1500);
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(Tweened, ATweenOfADestroyedTargetEndsWithoutItsCompletion) {
  auto gone = std::make_unique<Box>();
  rt::Tween::to(rt::TweenTarget::of(*gone), 0.5, {gone->prop(&Box::a, "a", 1)}, "linear", done("gone"));
  time.advance(100);
  // The setter points into the box, so the tween has to notice that its target is gone before it
  // calls the setter again.
  gone.reset();
  time.advance(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(time.scheduler().msUntilNext(), std::nullopt);
  // The same rule for a target given as a shared pointer: the tween doesn't keep it alive.
  auto shared = std::make_shared<Box>();
  rt::Tween::to(rt::TweenTarget::of(shared), 0.5, {shared->prop(&Box::a, "a", 1)}, "linear", done("shared"));
  shared.reset();
  time.advance(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Tweened, ACompletionWhoseOwnerIsGoneIsSkippedButTheValuesLand) {
  auto owner = std::make_unique<rt::Owner>();
  rt::Tween::to(rt::TweenTarget::of(box), 0.5, {box.prop(&Box::a, "a", 7)}, "linear",
                rt::Handler<>(owner.get(), "done", [&] { log.push_back("done"); }));
  // The completion belongs to this owner and the movement to the box, so only the completion is
  // lost.
  owner.reset();
  time.advance(500);
  EXPECT_EQ(box.a, 7);
  EXPECT_TRUE(log.empty());
}

TEST_F(Tweened, NoTimeEndsAtTheNextRun) {
  tweenA(0, 3, "linear", "done");
  EXPECT_EQ(box.a, 0) << "nothing happens inside the call";
  // The clock has not moved. A tween of zero length is already due and lands in one run.
  time.scheduler().runDue();
  EXPECT_EQ(box.a, 3);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(Tweened, ASetterThatKillsItsOwnTweenStopsIt) {
  rt::Tween::to(rt::TweenTarget::of(box), 1,
                {{"a", [&] { return box.a; },
                  [&](double v) {
                    box.a = v;
                    // The tween is killed from inside its own step, so the stepping code must cope
                    // with losing it there. The first frame sets about 10 / 60 = 0.17, and the
                    // value stays at that.
                    rt::Tween::killTweensOf(&box);
                  },
                  10}},
                "linear", done("done"));
  time.advance(1000);
  EXPECT_GT(box.a, 0);
  EXPECT_LT(box.a, 10);
  EXPECT_TRUE(log.empty());
}

TEST_F(Tweened, AResetSchedulerForgetsRunningTweens) {
  tweenA(1, 100, "linear", "before reset");
  // The reset also drops the frame task that steps the tweens. If the tween code still believed it
  // was registered, the tween started below would never move.
  time.scheduler().reset();
  EXPECT_FALSE(rt::Tween::isTweening(&box));
  tweenA(0.5, 50, "linear", "after reset");
  time.advance(250);
  EXPECT_NEAR(box.a, 25, 1e-9) << "the new tween is stepped every frame";
  time.advance(250);
  EXPECT_EQ(log, std::vector<std::string>{"after reset"});
}

TEST_F(Tweened, RefusesAGoneTargetAndUnreadableProperties) {
  TraceCapture traces;
  // An empty target is refused with id 0 and one trace line.
  EXPECT_EQ(rt::Tween::to(rt::TweenTarget{}, 1, {}, "linear"), 0u);
  // Without a getter there is no start value, so the property is dropped with the second trace
  // line. The tween itself is kept, with nothing left to move.
  rt::Tween::to(rt::TweenTarget::of(box), 0.1, {{"a", nullptr, [&](double v) { box.a = v; }, 5}}, "linear",
                done("done"));
  time.advance(100);
  EXPECT_EQ(box.a, 0);
  EXPECT_EQ(log, std::vector<std::string>{"done"}) << "a tween with nothing to move still ends on time";
  EXPECT_EQ(traces.lines.size(), 2u);
}

}  // namespace
