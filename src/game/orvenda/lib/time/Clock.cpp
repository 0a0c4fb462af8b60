/*
 * Counts intervals on a wrapping millisecond counter and raises its events from run(), or from
 * countdownMinus() when that uses up the count. The set-up methods store an interval, a count and
 * a start; run() compares the time passed with the interval, moves the start and takes one from
 * the count. A start or pause mark of -1 means "not set", so real times must not be negative.
 */
#include "orvenda/lib/time/Clock.h"

#include <cmath>

#include "runtime/event/Event.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace {
constexpr std::int64_t kCycle = std::int64_t{1} << 31;
}  // namespace

std::int64_t Clock::now() {
  const double ms = std::floor(rt::Scheduler::instance().now());
  // The counter is 32 bits wide and wraps.
  const auto counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
  return intCycle(counter);
}

// For 32-bit input, -1 becomes 2^31 - 1 and -2^31 becomes 0, so no time can be mistaken for the -1
// mark.
std::int64_t Clock::intCycle(std::int64_t value) { return value < 0 ? value + kCycle : value; }

std::int64_t Clock::diff(std::int64_t t1, std::int64_t t2) { return t1 >= t2 ? t1 - t2 : kCycle - 1 - t2 + t1; }

double Clock::duration(double ms, double s, double min, double h, double d) {
  // 1 min and 30 s give 1000 * (30 + 60 * 1) = 90000.
  return ms + 1000 * (s + 60 * (min + 60 * (h + 24 * d)));
}

// ceiling(duration / interval), held within what a count can carry.
std::int64_t Clock::intervals(double duration) const {
  const double n = std::ceil(duration / m_nInterval);
  // Converting NaN or an out-of-range double to an integer is undefined, hence this test and the
  // limits below.
  if (std::isnan(n)) return 0;
  constexpr double kMax = 1e15;
  return static_cast<std::int64_t>(std::fmax(-kMax, std::fmin(kMax, n)));
}

void Clock::raise(const char* type) {
  rt::Event event(type);
  dispatchEvent(event);
}

void Clock::alert(double ms, double s, double min, double h, double d) {
  const double length = duration(ms, s, min, h, d);
  m_nStart = -1;
  // Raised even when the alarm is refused, so run() notices that a handler touched the clock.
  ++m_nArmed;
  // The negated test also refuses NaN, for which every ordering comparison is false.
  if (!(length > 0)) {
    rt::tracef("Clock: refused an alarm after ", length, " ms");
    return;
  }
  m_nInterval = length;
  m_nCount = 1;
  m_nStart = now();
}

void Clock::countdown(double interval, double ms, double s, double min, double h, double d) {
  m_nStart = -1;
  ++m_nArmed;
  if (!(interval > 0)) {
    rt::tracef("Clock: refused a countdown every ", interval, " ms");
    return;
  }
  m_nInterval = interval;
  m_nCount = intervals(duration(ms, s, min, h, d));
  m_nStart = now();
}

void Clock::countdownPlus(double ms, double s, double min, double h, double d) {
  stop();
  ++m_nArmed;
  // Counted in the interval last set: at 1000 ms, adding 2500 ms raises the count by 3.
  m_nCount += intervals(duration(ms, s, min, h, d));
  m_nStart = now();
}

void Clock::countdownMinus(double ms, double s, double min, double h, double d) {
  stop();
  ++m_nArmed;
  m_nCount -= intervals(duration(ms, s, min, h, d));
  if (m_nCount <= 0) {
    raise(DONE);
    return;
  }
  m_nStart = now();
}

void Clock::run(std::int64_t at) {
  if (isPause() || !isRunning()) return;
  if (static_cast<double>(diff(at, m_nStart)) < m_nInterval) return;
  // The next interval runs from this poll, not from when the alarm was due: with 1000 ms, a poll
  // at 1300 makes the next one due at 2300.
  m_nStart = at;
  const std::uint64_t armed = m_nArmed;
  raise(ALERT);
  if (m_nArmed != armed) return;  // the alarm's handler set the clock up anew
  --m_nCount;
  // At or below zero: a countdown whose duration held no interval stops too, instead of ringing on.
  if (m_nCount <= 0) {
    // Stopped before the event, so a handler of DONE that sets the clock up again keeps its new
    // start.
    m_nStart = -1;
    raise(DONE);
  }
}

void Clock::pause() {
  if (isRunning()) m_nPause = now();
}

void Clock::resume() {
  if (!isPause()) return;
  // Shifts the start by the length of the pause: started at 1000, paused at 1400, resumed at 2000
  // gives 1600, keeping the 400 ms already passed.
  if (isRunning()) m_nStart = intCycle(m_nStart + (now() - m_nPause));
  m_nPause = -1;
}

void Clock::stop() {
  m_nStart = -1;
  m_nPause = -1;
}

std::int64_t Clock::timeLeft() const {
  const double left = m_nInterval * static_cast<double>(m_nCount);
  constexpr double kMax = 9.2e18;
  return static_cast<std::int64_t>(std::fmax(-kMax, std::fmin(kMax, left)));
}
