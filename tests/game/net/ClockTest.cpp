/*
 * Drives a Clock on a hand-moved time source and checks which events it reports, and in what
 * order. The fixture's listener writes each alert and completion to a log, and the tests compare
 * that log after each step. Time moves only through pollAt, which also runs the clock once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvenda/lib/time/Clock.h"
#include "runtime/event/Owner.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"

namespace {

struct Ringing : rt::Owner {
  std::vector<std::string> log;
  std::function<void()> onAlert;
  explicit Ringing(Clock& clock) {
    clock.addEventListener(Clock::ALERT, rt::Handler<rt::Event&>(this, "alert", [this](rt::Event&) {
                             log.push_back("alert");
                             // Runs after the log entry is written, so a hook already counts the
                             // current alert in log.size().
                             if (onAlert) onAlert();
                           }));
    clock.addEventListener(Clock::DONE,
                           rt::Handler<rt::Event&>(this, "done", [this](rt::Event&) { log.push_back("done"); }));
  }
};

struct ClockTest : ::testing::Test {
  ManualTime time;
  Clock clock;
  // Must stay below clock, since members are built in order and this constructor registers
  // listeners on it.
  Ringing ringing{clock};
  void pollAt(double ms) {
    // Turns an absolute time into the step advance takes, so the times within one test must not go
    // backwards.
    time.advance(ms - time.now());
    clock.run(Clock::now());
  }
};

TEST(ClockArithmetic, CycleAndDifference) {
  EXPECT_EQ(Clock::intCycle(-1), 2147483647);
  EXPECT_EQ(Clock::intCycle(5), 5);
  EXPECT_EQ(Clock::diff(10, 4), 6);
  // Wraps past the largest value: 7 to reach 2147483647, plus 4, gives 11.
  EXPECT_EQ(Clock::diff(4, 2147483640), 2147483647 - 2147483640 + 4);
}

TEST_F(ClockTest, AnAlarmRingsOnceAtTheFirstPollAfterItsDuration) {
  clock.alert(0, 1);  // one second
  EXPECT_TRUE(clock.isRunning());
  EXPECT_EQ(clock.timeLeft(), 1000);
  pollAt(999);
  EXPECT_TRUE(ringing.log.empty());
  pollAt(1000);
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"alert", "done"}));
  EXPECT_FALSE(clock.isRunning());
  pollAt(5000);
  EXPECT_EQ(ringing.log.size(), 2u);
}

TEST_F(ClockTest, IntervalsOfZeroOrLessAreRefused) {
  TraceCapture traces;
  clock.alert(0);
  EXPECT_FALSE(clock.isRunning());
  clock.countdown(0, 1000);
  EXPECT_FALSE(clock.isRunning());
  clock.countdown(-5, 1000);
  EXPECT_FALSE(clock.isRunning());
  EXPECT_TRUE(traces.has("refused"));
  pollAt(100000);
  EXPECT_TRUE(ringing.log.empty());
}

TEST_F(ClockTest, ACountdownRingsEachIntervalAndStopsWhenUsedUp) {
  clock.countdown(100, 250);  // three intervals
  // The ring at 250 makes the next one due at 350, which the poll at 400 meets; 600 adds no fourth
  // alert.
  for (double t : {100.0, 250.0, 400.0, 600.0}) pollAt(t);
  // The next interval counts from the poll that rang.
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"alert", "alert", "alert", "done"}));
  EXPECT_FALSE(clock.isRunning());
}

TEST_F(ClockTest, ACountdownWithNothingToCountStopsAtItsFirstAlarm) {
  clock.countdown(100, 0);
  pollAt(100);
  pollAt(200);
  pollAt(300);
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"alert", "done"}));
}

TEST_F(ClockTest, CountdownMinusToZeroIsDoneAtOnceAndPlusExtends) {
  clock.countdown(100, 200);
  clock.countdownPlus(100);
  EXPECT_EQ(clock.timeLeft(), 300);
  // Takes away all 300 ms left, so completion comes inside this call, with no alert and no poll.
  clock.countdownMinus(300);
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(clock.isRunning());
}

TEST_F(ClockTest, APauseShiftsTheAlarmByItsLength) {
  clock.alert(1000);
  pollAt(400);
  clock.pause();
  EXPECT_TRUE(clock.isPause());
  pollAt(900);
  clock.resume();
  // The pause from 400 to 900 lasted 500 ms, moving the alarm from 1000 to 1500.
  pollAt(1400);
  EXPECT_TRUE(ringing.log.empty());
  pollAt(1500);
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"alert", "done"}));
}

TEST_F(ClockTest, AnAlarmSetUpByTheAlarmsOwnHandlerStands) {
  ringing.onAlert = [this] {
    // Only the first alert sets a new alarm; without the check each ring would start another and
    // "done" would never come.
    if (ringing.log.size() == 1) clock.alert(500);
  };
  clock.alert(1000);
  pollAt(1000);
  EXPECT_TRUE(clock.isRunning());
  pollAt(1500);
  EXPECT_EQ(ringing.log, (std::vector<std::string>{"alert", "alert", "done"}));
}

}  // namespace
