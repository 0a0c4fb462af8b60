/*
 * Drives timers with hand-moved time and checks the tick and complete calls that reach their
 * listeners. The fixture's listener writes to a shared log, and a hook in its tick lets a test
 * stop or destroy the timer in the middle of a call. Timers are not handed a scheduler, yet they
 * run on the one from the fixture, as the last test shows by asking it for the next wake-up.
 * Listeners own their handlers, so a destroyed listener is no longer called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "runtime/event/Handler.h"
#include "runtime/time/Timer.h"

namespace {

// The log pointer starts out null and both methods write through it, so it has to be set before a
// timer can call them. The hook runs after the entry is made, so the tick that stops or destroys a
// timer is still logged.
struct Listener : rt::Owner {
  std::vector<std::string>* log = nullptr;
  std::function<void()> onTickDo;
  void tick() {
    log->push_back("tick");
    if (onTickDo) onTickDo();
  }
  void complete() { log->push_back("complete"); }
};

struct Timed : ::testing::Test {
  ManualTime time;
  std::vector<std::string> log;
  Listener listener;
  Timed() { listener.log = &log; }
  void listen(rt::Timer& t) {
    t.addTickHandler(rt::Handler<>(&listener, &Listener::tick));
    t.addCompleteHandler(rt::Handler<>(&listener, &Listener::complete));
  }
};

TEST_F(Timed, ALimitedTimerTicksItsCountThenCompletesAndStops) {
  rt::Timer t(1000, 3);
  listen(t);
  listen(t);  // the same handlers again are refused
  t.start();
  EXPECT_TRUE(t.running());
  time.advance(2999);
  // Ticks fell at 1000 and 2000, and the third is due 1 ms from now. The completion follows it
  // within the same instant.
  EXPECT_EQ(t.currentCount(), 2);
  time.advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick", "complete"}));
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 3);
  t.start();  // spent until reset
  EXPECT_FALSE(t.running());
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  time.advance(3000);
  // Four entries from each round make 8. A second copy of the handlers would have doubled that.
  EXPECT_EQ(log.size(), 8u);
}

TEST_F(Timed, AOneShotWindowOf70SecondsRunsOutOnceAndCanBeReopened) {
  rt::Timer window(70000, 1);
  listen(window);
  window.start();
  time.advance(60000);
  // The reset throws away the 10000 ms that were left, so the window now ends at 130000 instead of
  // 70000.
  window.reset();  // a fresh window of 70000 ms from here
  window.start();
  time.advance(69999);
  EXPECT_TRUE(window.running());
  EXPECT_TRUE(log.empty());
  time.advance(1);
  EXPECT_FALSE(window.running());
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "complete"}));
  time.advance(500000);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Timed, StoppingFromItsOwnTickHandlerStopsIt) {
  // With no repeat count the timer has no end of its own, so the handler has to stop it.
  rt::Timer t(50);
  listen(t);
  listener.onTickDo = [&] {
    if (t.currentCount() == 2) t.stop();
  };
  t.start();
  time.advance(1000);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(t.running());
}

TEST_F(Timed, StoppingDropsThePartOfADelayThatHadRun) {
  rt::Timer t(1000);
  listen(t);
  t.start();
  time.advance(600);
  t.stop();
  t.start();
  t.start();  // no effect while running
  // If the 600 ms before the stop still counted, the tick would come after another 400.
  time.advance(999);
  EXPECT_TRUE(log.empty());
  time.advance(1);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Timed, ChangingDelayOrRepeatCount) {
  rt::Timer t(1000);
  listen(t);
  t.start();
  time.advance(500);
  t.setDelay(300);  // restarts the wait
  time.advance(299);
  EXPECT_TRUE(log.empty());
  time.advance(1);
  EXPECT_EQ(t.currentCount(), 1);
  t.setRepeatCount(1);  // already reached: stops
  EXPECT_FALSE(t.running());
  TraceCapture traces;
  t.setDelay(0);
  EXPECT_EQ(t.delay(), 300);
  EXPECT_TRUE(traces.has("delay"));
}

TEST_F(Timed, RemovedOrDestroyedHandlersAreNotCalled) {
  rt::Timer t(100);
  auto other = std::make_unique<Listener>();
  other->log = &log;
  // Registers complete() as a tick handler, so that this listener's entry can be told from the
  // "tick" of the one removed below.
  t.addTickHandler(rt::Handler<>(other.get(), &Listener::complete));
  listen(t);
  t.removeTickHandler(rt::Handler<>(&listener, &Listener::tick));
  t.start();
  time.advance(100);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  other.reset();
  time.advance(100);
  EXPECT_EQ(log.size(), 1u);
  // The timer goes on counting when no handler is left to hear it.
  EXPECT_EQ(t.currentCount(), 2);
}

TEST_F(Timed, AListenerMadeWhereADestroyedOneStoodIsHeard) {
  rt::Timer t(100);
  // Raw aligned storage lets two listeners live in turn at one address. The second handler then
  // has the same pointer and method as the first, and it must not be refused as a duplicate of one
  // whose owner is dead.
  alignas(Listener) unsigned char room[sizeof(Listener)];
  auto* gone = new (room) Listener;
  t.addTickHandler(rt::Handler<>(gone, &Listener::tick));
  gone->~Listener();
  auto* next = new (room) Listener;
  next->log = &log;
  t.addTickHandler(rt::Handler<>(next, &Listener::tick));
  t.start();
  time.advance(100);
  EXPECT_EQ(log, std::vector<std::string>{"tick"});
  // The object was built in the array by placement new, so nothing else will run its destructor.
  next->~Listener();
}

TEST_F(Timed, ATimerDestroyedInItsOwnHandlerEndsQuietly) {
  auto t = std::make_unique<rt::Timer>(100, 1);
  listen(*t);
  Listener second;
  second.log = &log;
  t->addTickHandler(rt::Handler<>(&second, &Listener::tick));
  // The timer goes away while it is calling its tick handlers. The second listener's tick and the
  // completion due at the same instant must then not happen, and the loop must not touch the dead
  // timer.
  listener.onTickDo = [&] { t.reset(); };
  t->start();
  time.advance(1000);
  EXPECT_EQ(log, std::vector<std::string>{"tick"});
}

TEST_F(Timed, ATimerWithoutADelayNeverRuns) {
  TraceCapture traces;
  rt::Timer t(0);
  listen(t);
  t.start();
  EXPECT_FALSE(t.running());
  EXPECT_TRUE(traces.has("period"));
}

TEST_F(Timed, ADestroyedTimerLeavesNothingScheduled) {
  {
    rt::Timer t(30000);
    t.start();
    // The wait is pending when the scope closes, so the timer's destructor has to take it out of
    // the scheduler.
    EXPECT_EQ(time.scheduler().msUntilNext(), 30000);
  }
  EXPECT_EQ(time.scheduler().msUntilNext(), std::nullopt);
}

}  // namespace
