#pragma once
// Test helper: puts the app's scheduler on a fresh hand-moved clock with nothing scheduled, and
// leaves it empty again afterwards, so a test moves time with advance() and no real time passes.
#include <memory>

#include "runtime/time/ManualClock.h"
#include "runtime/time/Scheduler.h"

class ManualTime {
 public:
  ManualTime() : clock_(std::make_shared<rt::ManualClock>()) {
    rt::Scheduler::instance().reset();
    rt::Scheduler::instance().setClock(clock_);
  }
  ~ManualTime() { rt::Scheduler::instance().reset(); }
  ManualTime(const ManualTime&) = delete;
  ManualTime& operator=(const ManualTime&) = delete;

  rt::Scheduler& scheduler() const { return rt::Scheduler::instance(); }
  rt::ManualClock& clock() const { return *clock_; }
  double now() const { return rt::Scheduler::instance().now(); }
  void advance(double ms) const { rt::Scheduler::instance().advance(ms); }

 private:
  std::shared_ptr<rt::ManualClock> clock_;
};
