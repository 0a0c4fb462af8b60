#include "runtime/time/Timer.h"

#include <algorithm>

#include "runtime/trace/Trace.h"

namespace rt {

namespace {

void removeFrom(std::vector<Handler<>>& list, const Handler<>& h) {
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

// Calls the handlers registered when the call began; one removed before its turn is skipped, and
// nothing more runs once a handler has destroyed the timer.
void callEach(const std::vector<Handler<>>& list, const std::weak_ptr<const void>& timerAlive) {
  if (timerAlive.expired()) return;
  const auto snapshot = list;
  for (const auto& h : snapshot) {
    if (std::find(list.begin(), list.end(), h) != list.end()) h();
    if (timerAlive.expired()) return;
  }
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(std::max(0, repeatCount)) {
  Scheduler::instance();  // made first, so it outlives a timer that is itself a static
}

Timer::~Timer() { stop(); }

void Timer::start() {
  if (running() || (repeatCount_ > 0 && count_ >= repeatCount_)) return;
  task_ = Scheduler::instance().every(life_, delayMs_, [this] { tick(); });
}

void Timer::stop() {
  Scheduler::instance().cancel(task_);
  task_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  if (!(ms > 0)) {
    tracef("Timer: refused a delay of ", ms, " ms");
    return;
  }
  delayMs_ = ms;
  if (running()) {
    stop();
    start();
  }
}

void Timer::setRepeatCount(int count) {
  repeatCount_ = std::max(0, count);
  if (repeatCount_ > 0 && count_ >= repeatCount_) stop();
}

void Timer::addTickHandler(Handler<> h) { addHandlerOnce(tickHandlers_, std::move(h)); }
void Timer::removeTickHandler(const Handler<>& h) { removeFrom(tickHandlers_, h); }
void Timer::addCompleteHandler(Handler<> h) { addHandlerOnce(completeHandlers_, std::move(h)); }
void Timer::removeCompleteHandler(const Handler<>& h) { removeFrom(completeHandlers_, h); }

void Timer::tick() {
  ++count_;
  const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
  if (last) stop();
  const std::weak_ptr<const void> alive = standing_;
  callEach(tickHandlers_, alive);
  if (last) callEach(completeHandlers_, alive);
}

}  // namespace rt
