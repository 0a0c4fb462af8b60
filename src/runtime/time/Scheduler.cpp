#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/event/DeferredRelease.h"
#include "runtime/time/ManualClock.h"
#include "runtime/time/SteadyClock.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
// Runs at one instant that keep scheduling work for that same instant end here, so that a task
// that posts itself again and again cannot hold advance() forever.
constexpr int kMaxRunsAtOneInstant = 10000;
// advance() also runs what falls within this much past its end, so steps of 1000/60 ms added up
// in floating point do not miss the frame they aim at.
constexpr double kSlackMs = 1e-6;
}  // namespace

Scheduler& Scheduler::instance() {
  static Scheduler scheduler;
  return scheduler;
}

Scheduler::Scheduler() : clock_(std::make_shared<SteadyClock>()) {}

void Scheduler::setClock(std::shared_ptr<Clock> clock) {
  if (!clock) {
    trace("Scheduler: refused an empty clock");
    return;
  }
  const double shift = clock->nowMs() - now();
  clock_ = std::move(clock);
  std::set<std::pair<double, TaskId>> moved;
  for (const auto& [due, id] : queue_) {
    tasks_.at(id).due = due + shift;
    moved.emplace(due + shift, id);
  }
  queue_ = std::move(moved);
  frameStart_ += shift;
  lastFrame_ += shift;
}

double Scheduler::now() const { return clock_->nowMs(); }

TaskId Scheduler::add(const Owner& owner, Task task) {
  const TaskId id = nextId_++;
  task.owner = &owner;
  task.life = owner.lifeline();
  if (task.kind == Kind::Frame) {
    if (frames_.empty()) {
      frameStart_ = lastFrame_ = now();
      frameCount_ = 0;
    }
    frames_.insert(id);
  } else {
    queue_.emplace(task.due, id);
  }
  tasks_.emplace(id, std::move(task));
  return id;
}

TaskId Scheduler::after(const Owner& owner, double ms, std::function<void()> fn) {
  if (!fn) return 0;
  const double due = now() + std::max(0.0, ms);
  return add(owner, Task{Kind::Once, nullptr, {}, due, 0, std::make_shared<std::function<void()>>(std::move(fn)), {}});
}

TaskId Scheduler::every(const Owner& owner, double ms, std::function<void()> fn) {
  if (!(ms > 0)) {
    tracef("Scheduler: refused a repeating task with a period of ", ms, " ms");
    return 0;
  }
  if (!fn) return 0;
  return add(owner,
             Task{Kind::Repeat, nullptr, {}, now() + ms, ms, std::make_shared<std::function<void()>>(std::move(fn)), {}});
}

TaskId Scheduler::post(const Owner& owner, std::function<void()> fn) { return after(owner, 0, std::move(fn)); }

TaskId Scheduler::onFrame(const Owner& owner, std::function<void(double)> fn) {
  if (!fn) return 0;
  return add(owner, Task{Kind::Frame, nullptr, {}, 0, 0, {}, std::make_shared<std::function<void(double)>>(std::move(fn))});
}

void Scheduler::remove(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  if (it->second.kind == Kind::Frame) {
    frames_.erase(id);
  } else {
    queue_.erase({it->second.due, id});
  }
  tasks_.erase(it);
}

void Scheduler::cancel(TaskId id) { remove(id); }

void Scheduler::cancelAll(const Owner& owner) {
  std::vector<TaskId> ids;
  for (const auto& [id, task] : tasks_) {
    if (task.owner == &owner) ids.push_back(id);
  }
  for (TaskId id : ids) remove(id);
}

// Runs the earliest timer due at t that existed before the run began; false when there is none.
bool Scheduler::runNextTimer(double t, TaskId fence) {
  if (queue_.empty()) return false;
  const auto [due, id] = *queue_.begin();
  if (due > t || id >= fence) return false;
  Task& task = tasks_.at(id);
  auto keep = task.life.lock();
  if (!keep) {
    remove(id);
    return true;
  }
  auto fn = task.fn;  // the callback may cancel its own task
  queue_.erase(queue_.begin());
  if (task.kind == Kind::Repeat) {
    // Each tick falls on its own instant; ticks a late host missed are skipped, not bunched.
    double next = due + task.period;
    if (next <= t) next = due + task.period * (std::floor((t - due) / task.period) + 1);
    task.due = next;
    queue_.emplace(next, id);
  } else {
    tasks_.erase(id);
  }
  (*fn)();
  return true;
}

void Scheduler::runFrame(double t) {
  const double dt = t - lastFrame_;
  lastFrame_ = t;
  // A late host skips the frames it missed instead of running them in a burst.
  const auto slot = static_cast<std::uint64_t>(std::floor((t - frameStart_) * 60.0 / 1000.0));
  frameCount_ = std::max(frameCount_ + 1, slot);
  const std::vector<TaskId> ids(frames_.begin(), frames_.end());  // frame tasks added now wait a frame
  for (TaskId id : ids) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;  // cancelled earlier in this frame
    auto keep = it->second.life.lock();
    if (!keep) {
      remove(id);
      continue;
    }
    auto fn = it->second.frameFn;
    (*fn)(dt);
  }
}

// Frame n falls at n * 1000 / 60 ms, computed in that order so that every third frame lands exactly
// on a whole 50 ms.
double Scheduler::nextFrameAt() const { return frameStart_ + static_cast<double>(frameCount_ + 1) * 1000.0 / 60.0; }

void Scheduler::runDue() {
  if (running_) {
    trace("Scheduler: runDue called from inside a task; ignored");
    return;
  }
  running_ = true;
  const double t = now();
  const TaskId fence = nextId_;
  while (runNextTimer(t, fence)) {
  }
  if (!frames_.empty() && t >= nextFrameAt()) runFrame(t);
  running_ = false;
  drainReleased();
}

std::optional<double> Scheduler::nextDue() const {
  std::optional<double> next;
  if (!queue_.empty()) next = queue_.begin()->first;
  if (!frames_.empty()) {
    next = next ? std::min(*next, nextFrameAt()) : nextFrameAt();
  }
  return next;
}

std::optional<double> Scheduler::msUntilNext() const {
  const auto next = nextDue();
  if (!next) return std::nullopt;
  return std::max(0.0, *next - now());
}

void Scheduler::advance(double ms) {
  if (running_) {
    trace("Scheduler: advance called from inside a task; ignored");
    return;
  }
  auto* manual = dynamic_cast<ManualClock*>(clock_.get());
  if (!manual) {
    trace("Scheduler: advance needs a ManualClock; running what is due instead");
    runDue();
    return;
  }
  if (!(ms >= 0)) {
    tracef("Scheduler: refused to advance by ", ms, " ms");
    return;
  }
  const double target = now() + ms;
  int runsHere = 0;
  for (auto next = nextDue(); next && *next <= target + kSlackMs; next = nextDue()) {
    if (*next > now()) {
      manual->set(*next);
      runsHere = 0;
    } else if (++runsHere > kMaxRunsAtOneInstant) {
      tracef("Scheduler: tasks keep rescheduling themselves at ", now(), " ms; moving on");
      break;
    }
    runDue();
  }
  if (target > now()) manual->set(target);
}

void Scheduler::reset() {
  tasks_.clear();
  queue_.clear();
  frames_.clear();
  frameCount_ = 0;
}

}  // namespace rt
