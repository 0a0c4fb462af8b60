#pragma once
// The app's one scheduler, on one thread: one-shot and repeating tasks, "soon" posts and frame
// callbacks, run on an injectable clock. A task never runs after its owner is destroyed or revoked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "runtime/event/Owner.h"
#include "runtime/time/Clock.h"

namespace rt {

using TaskId = std::uint64_t;  // 0 is never a task: refused requests return it

class Scheduler {
 public:
  static Scheduler& instance();

  // Tasks keep their remaining delay across a change of clock. The default clock is a SteadyClock.
  void setClock(std::shared_ptr<Clock> clock);
  double now() const;  // ms on the clock

  TaskId after(const Owner& owner, double ms, std::function<void()> fn);  // one-shot
  TaskId every(const Owner& owner, double ms, std::function<void()> fn);  // repeating, period ms (> 0)
  TaskId post(const Owner& owner, std::function<void()> fn);              // at the next run, soon
  TaskId onFrame(const Owner& owner, std::function<void(double dtMs)> fn);  // each frame until cancelled

  void cancel(TaskId id);
  // Whether the task is still scheduled (a one-shot that has run, or a cancelled task, is not).
  bool pending(TaskId id) const { return id != 0 && tasks_.count(id) != 0; }
  void cancelAll(const Owner& owner);

  // Runs every task due at now(): timers in order of due time, then creation; then the frame if due.
  // Tasks scheduled during the run for "now" wait for the next run. What the tasks handed to
  // releaseLater is let go once the run is over.
  void runDue();
  // With a ManualClock: moves time forward by ms, running each due task at its own instant and
  // frames at 1000/60 ms steps. With another clock it only runs what is due.
  void advance(double ms);
  // How long the host may sleep; nullopt when nothing is scheduled (an idle app needs no wake-ups).
  std::optional<double> msUntilNext() const;
  // Drops every task (tests).
  void reset();

  static constexpr double kFrameMs = 1000.0 / 60.0;

  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

 private:
  enum class Kind { Once, Repeat, Frame };
  struct Task {
    Kind kind;
    const Owner* owner;
    std::weak_ptr<const void> life;
    double due;
    double period;
    std::shared_ptr<std::function<void()>> fn;
    std::shared_ptr<std::function<void(double)>> frameFn;
  };

  TaskId add(const Owner& owner, Task task);
  void remove(TaskId id);
  bool runNextTimer(double t, TaskId fence);
  void runFrame(double t);
  double nextFrameAt() const;
  std::optional<double> nextDue() const;

  std::shared_ptr<Clock> clock_;
  std::map<TaskId, Task> tasks_;
  std::set<std::pair<double, TaskId>> queue_;  // timers by (due, creation)
  std::set<TaskId> frames_;                    // frame tasks in creation order
  double frameStart_ = 0;                      // frames fall at frameStart_ + n * kFrameMs
  std::uint64_t frameCount_ = 0;               // slot of the last frame run (0: none yet)
  double lastFrame_ = 0;
  TaskId nextId_ = 1;
  bool running_ = false;
};

}  // namespace rt
