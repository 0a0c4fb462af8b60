#pragma once
// A clock moved by hand: tests and the headless host decide when time passes.
#include "runtime/time/Clock.h"

namespace rt {

class ManualClock : public Clock {
 public:
  explicit ManualClock(double startMs = 0) : now_(startMs) {}
  double nowMs() const override { return now_; }
  // Moves time forward by ms; a negative step is traced and ignored.
  void advance(double ms);
  // Jumps to ms; a time before now is traced and ignored.
  void set(double ms);

 private:
  double now_;
};

}  // namespace rt
