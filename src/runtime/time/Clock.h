#pragma once
// A source of time in milliseconds that never goes backwards; the scheduler runs on one.

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;
};

}  // namespace rt
