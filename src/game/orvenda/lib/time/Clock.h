#pragma once
// An alarm clock that fires only when polled: run(now) raises "CLOCK_ALERT" each time an interval
// has passed and "CLOCK_DONE" when the count runs out. Times are whole milliseconds of the app's
// 31-bit cycling counter (now()).
#include <cstdint>
#include <limits>

#include "runtime/event/EventDispatcher.h"

class Clock : public rt::EventDispatcher {
 public:
  static constexpr const char* ALERT = "CLOCK_ALERT";
  static constexpr const char* DONE = "CLOCK_DONE";

  // The scheduler's milliseconds since the app started, as the platform's 32-bit counter, through intCycle.
  static std::int64_t now();
  // A negative value plus 2^31; any other value unchanged.
  static std::int64_t intCycle(std::int64_t value);
  // t1 - t2, or across the counter's wrap 2^31 - 1 - t2 + t1.
  static std::int64_t diff(std::int64_t t1, std::int64_t t2);

  // Every duration is the sum of its arguments in milliseconds. An interval of 0 or less (or not a
  // number) is refused with a trace line, and the clock is stopped.
  // One alarm after the duration.
  void alert(double ms = 0, double s = 0, double min = 0, double h = 0, double d = 0);
  // An alarm every `interval` until the duration is used up.
  void countdown(double interval, double ms = 0, double s = 0, double min = 0, double h = 0, double d = 0);
  // Adds the duration's intervals to the count and starts afresh from now.
  void countdownPlus(double ms = 0, double s = 0, double min = 0, double h = 0, double d = 0);
  // Takes the duration's intervals from the count; at 0 or below raises "CLOCK_DONE" at once and stays stopped.
  void countdownMinus(double ms = 0, double s = 0, double min = 0, double h = 0, double d = 0);

  // The poll: raises the alarm when an interval has passed since the start (or the last alarm).
  void run(std::int64_t now);
  void pause();
  void resume();
  void stop();

  bool isRunning() const { return m_nStart > -1; }
  bool isPause() const { return m_nPause > -1; }
  // Interval times remaining count, in whole milliseconds.
  std::int64_t timeLeft() const;

 private:
  static double duration(double ms, double s, double min, double h, double d);
  std::int64_t intervals(double duration) const;
  void raise(const char* type);

  std::int64_t m_nStart = -1;
  double m_nInterval = std::numeric_limits<double>::max();
  std::int64_t m_nCount = 0;
  std::int64_t m_nPause = -1;
  std::uint64_t m_nArmed = 0;  // counts the set-ups, so a poll sees one made by its own alarm's handler
};
