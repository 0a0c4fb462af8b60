#pragma once
// The wall clock of the host (std::chrono::steady_clock), counted from when the clock was made.
#include <chrono>

#include "runtime/time/Clock.h"

namespace rt {

class SteadyClock : public Clock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  double nowMs() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace rt
