#pragma once
// A timer object in the manner of Flash: ticks every delay ms, repeatCount times (0 = forever), then
// completes and stops. Tick and completion handlers are rt::Handler<> (added once, removed by identity).
#include <memory>
#include <vector>

#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"

namespace rt {

class Timer {
 public:
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Starts ticking (a full delay to the first tick); does nothing while running or once
  // currentCount has reached a non-zero repeatCount (until reset).
  void start();
  // Stops ticking; the part of a delay that had run is dropped.
  void stop();
  // Stops and sets currentCount back to 0.
  void reset();

  bool running() const { return Scheduler::instance().pending(task_); }
  int currentCount() const { return count_; }
  double delay() const { return delayMs_; }
  // A new delay restarts the wait of a running timer. A delay of 0 or less is traced and refused.
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  // A running timer whose count has reached the new limit stops.
  void setRepeatCount(int count);

  // Duplicates (same owner and operation) are refused; removal finds the handler again.
  void addTickHandler(Handler<> h);
  void removeTickHandler(const Handler<>& h);
  void addCompleteHandler(Handler<> h);
  void removeCompleteHandler(const Handler<>& h);

 private:
  void tick();

  double delayMs_;
  int repeatCount_;
  int count_ = 0;
  TaskId task_ = 0;
  std::vector<Handler<>> tickHandlers_;
  std::vector<Handler<>> completeHandlers_;
  Owner life_;  // ends the scheduled tick with the timer
  // Expires with the timer, so a tick knows when a handler has destroyed it. (The scheduler holds
  // life_'s token while the tick runs, so that token cannot tell.)
  std::shared_ptr<char> standing_ = std::make_shared<char>(0);
};

}  // namespace rt
