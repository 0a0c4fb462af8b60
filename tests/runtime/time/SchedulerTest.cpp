/*
 * Runs scheduled tasks against a clock moved by hand and checks which of them run, in what order
 * and at what time. Tasks are registered for an owner and note their runs in a log or a vector.
 * time.advance() moves through the due instants and runs tasks on the way, while moving
 * time.clock() alone imitates a host that wakes late and then calls runDue(). msUntilNext() is the
 * view from the host's side: the wait until the next task, or nullopt when there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "runtime/event/DeferredRelease.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"

namespace {

// The scheduler reference is bound from time, so time has to be declared before it. The owner is
// declared later than time and therefore destroyed first, while the scheduler still exists.
struct Scheduled : ::testing::Test {
  ManualTime time;
  rt::Scheduler& s = time.scheduler();
  rt::Owner owner;
  std::vector<std::string> log;
  // The returned callback holds its own copy of the text but refers to the fixture's log, so it
  // may run long after this call as long as the fixture lives.
  auto note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(Scheduled, TasksDueAtOneInstantRunInTheOrderTheyWereScheduled) {
  s.after(owner, 100, note("a"));
  s.after(owner, 50, note("b"));
  s.every(owner, 100, note("every"));
  s.after(owner, 100, note("c"));
  s.post(owner, note("post"));
  time.advance(100);
  // The post is due at 0 and b at 50. The other three share instant 100 and keep their order of
  // registration, with the repeating task in between.
  EXPECT_EQ(log, (std::vector<std::string>{"post", "b", "a", "every", "c"}));
}

TEST_F(Scheduled, EachTaskRunsAtItsOwnInstantDuringAnAdvance) {
  std::vector<double> ticks;
  std::vector<double> once;
  s.every(owner, 1000, [&] { ticks.push_back(s.now()); });
  s.after(owner, 70000, [&] { once.push_back(s.now()); });
  time.advance(69999);
  EXPECT_TRUE(once.empty());
  // Ticks fall on 1000, 2000 and so on, so 69999 holds 69 of them. The last millisecond brings the
  // 70th together with the one-shot.
  EXPECT_EQ(ticks.size(), 69u);
  time.advance(1);
  EXPECT_EQ(once, std::vector<double>{70000});
  ASSERT_EQ(ticks.size(), 70u);
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], 1000.0 * static_cast<double>(i + 1));
  time.advance(100000);
  EXPECT_EQ(once.size(), 1u) << "a one-shot fires once";
  EXPECT_EQ(ticks.size(), 170u);
}

TEST_F(Scheduled, ATaskCancelledByAnEarlierOneInTheSameRunDoesNotRun) {
  rt::TaskId later = 0;
  // The id is captured by reference because the task it names is registered on the next line. By
  // the time this callback runs, the variable holds the real id.
  s.after(owner, 10, [&] { s.cancel(later); });
  later = s.after(owner, 10, note("later"));
  time.advance(10);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(s.pending(later));
}

TEST_F(Scheduled, ARepeatingTaskCancelledFromItsOwnCallbackStops) {
  int runs = 0;
  rt::TaskId id = 0;
  id = s.every(owner, 50, [&] {
    if (++runs == 3) s.cancel(id);
  });
  time.advance(1000);
  EXPECT_EQ(runs, 3);
  // The third run is at 150, and the remaining 850 ms add none. A cancelled repeat must not leave
  // a wake-up behind either.
  EXPECT_EQ(s.msUntilNext(), std::nullopt);
}

TEST_F(Scheduled, WorkScheduledDuringARunForNowWaitsForTheNextRun) {
  // The std::function gives the lambda a name that it can use inside its own body to post itself
  // again.
  std::function<void()> again = [&] {
    log.push_back("run");
    s.post(owner, again);
  };
  s.post(owner, again);
  s.runDue();
  EXPECT_EQ(log.size(), 1u);
  s.runDue();
  EXPECT_EQ(log.size(), 2u);
  // advance() runs the posts of one instant, but a task that keeps reposting itself cannot hold it.
  TraceCapture traces;
  time.advance(5);
  // The clock has to reach its target although the queue of posts never empties. The scheduler
  // gives up on the instant and leaves a trace instead of looping forever.
  EXPECT_EQ(time.now(), 5);
  EXPECT_TRUE(traces.has("rescheduling"));
}

TEST_F(Scheduled, PostRunsSoonAndAfterZeroIsAPost) {
  s.post(owner, note("post"));
  // A negative delay counts as zero, so this lands behind the post made just before it.
  s.after(owner, -20, note("negative delay"));
  EXPECT_EQ(s.msUntilNext(), 0);
  EXPECT_TRUE(log.empty()) << "nothing runs inside the call that scheduled it";
  s.runDue();
  EXPECT_EQ(log, (std::vector<std::string>{"post", "negative delay"}));
}

TEST_F(Scheduled, NothingRunsForADestroyedRevokedOrCancelledOwner) {
  auto gone = std::make_unique<rt::Owner>();
  rt::Owner revoked, cancelled;
  s.after(*gone, 10, note("gone"));
  s.every(*gone, 10, note("gone every"));
  s.onFrame(*gone, [&](double) { log.push_back("gone frame"); });
  s.after(revoked, 10, note("revoked"));
  s.after(cancelled, 10, note("cancelled"));
  s.every(cancelled, 5, note("cancelled every"));
  s.after(owner, 10, note("kept"));
  gone.reset();
  // Revoking ends what was registered so far but leaves the owner usable, so the task added on the
  // next line still runs.
  revoked.revokeRegistrations();
  s.after(revoked, 10, note("after revoke"));
  s.cancelAll(cancelled);
  time.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"kept", "after revoke"}));
  EXPECT_EQ(s.msUntilNext(), std::nullopt) << "dead tasks are dropped when they come due";
}

TEST_F(Scheduled, AnOwnerDestroyedByAnEarlierTaskMissesItsLaterTasks) {
  auto victim = std::make_unique<rt::Owner>();
  // Both tasks are due at 10 and this one was registered first, so the owner is already gone when
  // its own task comes up.
  s.after(owner, 10, [&] { victim.reset(); });
  s.after(*victim, 10, note("victim"));
  time.advance(10);
  EXPECT_TRUE(log.empty());
}

// An object handed over for release in a task goes as soon as that run ends, as it would between
// two runs of a real host, not only when a long advance is over.
TEST_F(Scheduled, AnObjectReleasedInATaskGoesWhenThatRunEnds) {
  auto doomed = std::make_shared<rt::Owner>();
  int runs = 0;
  s.every(*doomed, 50, [&] { ++runs; });
  // The move empties the test's pointer, so nothing here keeps the owner alive. Ticks at 50 and
  // 100 are counted, and the one due at 150 finds its owner released.
  s.after(owner, 100, [&] { rt::releaseLater(std::move(doomed)); });
  time.advance(1000);
  EXPECT_EQ(runs, 2);
}

TEST_F(Scheduled, MsUntilNextTellsTheHostHowLongItMaySleep) {
  EXPECT_EQ(s.msUntilNext(), std::nullopt);
  const rt::TaskId t = s.after(owner, 300, note("t"));
  EXPECT_EQ(s.msUntilNext(), 300);
  time.advance(100);
  EXPECT_EQ(s.msUntilNext(), 200);
  const rt::TaskId f = s.onFrame(owner, [](double) {});
  // A frame is due in about 16.7 ms, sooner than the 200 ms left on the task, and the nearer of
  // the two decides.
  EXPECT_NEAR(*s.msUntilNext(), rt::Scheduler::kFrameMs, 1e-9);
  s.cancel(f);
  EXPECT_EQ(s.msUntilNext(), 200);
  s.cancel(t);
  EXPECT_EQ(s.msUntilNext(), std::nullopt);
  time.clock().advance(500);  // the host overslept
  s.after(owner, 100, note("late"));
  time.clock().advance(150);
  // The task was due 100 ms after the late clock reading and is now 50 ms overdue. The answer is
  // clamped to 0, never -50.
  EXPECT_EQ(s.msUntilNext(), 0);
}

TEST_F(Scheduled, FramesComeEverySixtiethOfASecondOnlyWhileWanted) {
  std::vector<double> dts;
  const rt::TaskId f = s.onFrame(owner, [&](double dt) { dts.push_back(dt); });
  // Sixty frames take 1000 ms. The extra half millisecond keeps a rounding error from pushing the
  // sixtieth past the end, and the next would come at about 1016.7.
  time.advance(1000.5);
  ASSERT_EQ(dts.size(), 60u);
  for (double dt : dts) EXPECT_NEAR(dt, 1000.0 / 60, 1e-6);
  s.cancel(f);
  EXPECT_EQ(s.msUntilNext(), std::nullopt) << "an idle app needs no wake-ups";
  time.advance(1000);
  EXPECT_EQ(dts.size(), 60u);
}

TEST_F(Scheduled, StepsOfOneFrameEachRunOneFrameEach) {
  int frames = 0;
  s.onFrame(owner, [&](double) { ++frames; });
  for (int i = 1; i <= 600; ++i) {
    // Adding up a fraction 600 times gathers rounding error. A frame's due time must not drift
    // past the step, or one step would run no frame and a later one two.
    time.advance(rt::Scheduler::kFrameMs);
    ASSERT_EQ(frames, i);
  }
}

TEST_F(Scheduled, AFrameTaskAddedDuringAFrameWaitsForTheNextFrameAndALateHostSkipsFrames) {
  int first = 0, second = 0;
  rt::TaskId self = 0;
  self = s.onFrame(owner, [&](double) {
    // The second task is added while a frame is running, so it must miss that frame and first run
    // in the next.
    if (++first == 1) s.onFrame(owner, [&](double) { ++second; });
    if (first == 3) s.cancel(self);
  });
  time.advance(rt::Scheduler::kFrameMs);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  time.advance(rt::Scheduler::kFrameMs);
  EXPECT_EQ(second, 1);
  std::vector<double> dts;
  s.onFrame(owner, [&](double dt) { dts.push_back(dt); });
  time.clock().advance(100);  // a wall-clock host that woke up late: one frame, not six
  s.runDue();
  ASSERT_EQ(dts.size(), 1u);
  // About six frame times have passed, yet there is one call, and it is given the full 100 ms so
  // that motion catches up.
  EXPECT_NEAR(dts[0], 100, 1e-9);
}

TEST_F(Scheduled, ALateRunTicksARepeatingTaskOnceAndKeepsItsCadence) {
  std::vector<double> ticks;
  s.every(owner, 100, [&] { ticks.push_back(s.now()); });
  time.clock().advance(350);
  s.runDue();
  EXPECT_EQ(ticks, std::vector<double>{350});
  // The ticks for 100, 200 and 300 collapse into one at 350. The next stays on the original grid
  // at 400, which is 50 ms away, rather than moving to 450.
  EXPECT_EQ(s.msUntilNext(), 50);
}

TEST_F(Scheduled, RefusesRepeatingTasksWithoutAPeriodAndTimeGoingBack) {
  TraceCapture traces;
  EXPECT_EQ(s.every(owner, 0, note("zero")), 0u);
  EXPECT_EQ(s.every(owner, -5, note("negative")), 0u);
  EXPECT_TRUE(traces.has("period"));
  EXPECT_EQ(s.msUntilNext(), std::nullopt);
  time.advance(50);
  time.advance(-10);
  time.clock().set(20);
  time.clock().advance(-1);
  EXPECT_EQ(time.now(), 50);
  // One line for each refusal: two bad periods, the negative advance, the clock set back to 20 and
  // the negative clock step. Time stays at 50 throughout.
  EXPECT_EQ(traces.lines.size(), 5u);
}

TEST_F(Scheduled, TasksKeepTheirRemainingDelayAcrossAChangeOfClock) {
  time.advance(40);
  s.after(owner, 100, note("a"));
  auto other = std::make_shared<rt::ManualClock>(5000);
  s.setClock(other);
  // The task was due at 140 on the old clock and the new one reads 5000. What carries over is the
  // remaining 100 ms, not the due time.
  EXPECT_EQ(s.msUntilNext(), 100);
  // The scheduler is advanced directly because it now reads the other clock.
  s.advance(99);
  EXPECT_TRUE(log.empty());
  s.advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(Scheduled, ResetDropsEverything) {
  s.after(owner, 10, note("a"));
  s.every(owner, 10, note("b"));
  s.onFrame(owner, [&](double) { log.push_back("f"); });
  s.reset();
  EXPECT_EQ(s.msUntilNext(), std::nullopt);
  time.advance(100);
  EXPECT_TRUE(log.empty());
}

}  // namespace
