/*
 * Runs tweens from one shared object. start() reads the present values, takes shared properties
 * away from older tweens of the target, schedules the end task and appends a Running entry; step()
 * writes the eased values on each frame, and finish() writes the end values and calls the
 * completion. Setters and completions may call back into this class, so step() works from ids and
 * a shared channel list and looks the tween up again after each setter. sync() follows each change
 * of the list, to keep the frame task only while it is needed.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>

#include "runtime/display/Node.h"
#include "runtime/trace/Trace.h"

namespace rt {

Tween& Tween::self() {
  static Tween tween;
  return tween;
}

TweenId Tween::to(const TweenTarget& target, double seconds, std::vector<TweenProperty> properties, const Ease& ease,
                  Handler<> onComplete) {
  return self().start(target, seconds, std::move(properties), ease, std::move(onComplete));
}

std::vector<TweenProperty> Tween::nodeProperties(Node& node, const NodeTweenVars& vars) {
  using Get = double (Node::*)() const;
  using Set = void (Node::*)(double);
  struct Field {
    const char* name;
    std::optional<double> NodeTweenVars::*value;
    Get get;
    Set set;
  };
  static constexpr Field kFields[] = {
      {"x", &NodeTweenVars::x, &Node::x, &Node::setX},
      {"y", &NodeTweenVars::y, &Node::y, &Node::setY},
      {"scaleX", &NodeTweenVars::scaleX, &Node::scaleX, &Node::setScaleX},
      {"scaleY", &NodeTweenVars::scaleY, &Node::scaleY, &Node::setScaleY},
      {"alpha", &NodeTweenVars::alpha, &Node::alpha, &Node::setAlpha},
  };
  // The tween checks the node's lifeline before every step, so the plain pointer never dangles.
  Node* n = &node;
  std::vector<TweenProperty> properties;
  for (const Field& f : kFields) {
    if (!(vars.*f.value)) continue;
    properties.push_back(
        {f.name, [n, get = f.get] { return (n->*get)(); }, [n, set = f.set](double v) { (n->*set)(v); }, *(vars.*f.value)});
  }
  return properties;
}

TweenId Tween::to(const std::shared_ptr<Node>& node, double seconds, const NodeTweenVars& end, const Ease& ease,
                  Handler<> onComplete) {
  if (!node) {
    trace("Tween: refused a tween of no node");
    return 0;
  }
  return to(TweenTarget::of(node), seconds, nodeProperties(*node, end), ease, std::move(onComplete));
}

TweenId Tween::from(const std::shared_ptr<Node>& node, double seconds, const NodeTweenVars& start, const Ease& ease,
                    Handler<> onComplete) {
  if (!node) {
    trace("Tween: refused a tween of no node");
    return 0;
  }
  auto properties = nodeProperties(*node, start);
  for (auto& p : properties) {
    // Swaps the two ends: the node takes the from-value now, and start() later reads it back as
    // the start value. With alpha at 1 and a given 0, the node drops to 0 at once and the tween
    // runs from 0 to 1.
    const double present = p.get();
    p.set(p.end);
    p.end = present;
  }
  return to(TweenTarget::of(node), seconds, std::move(properties), ease, std::move(onComplete));
}

void Tween::killTweensOf(const void* target) {
  auto& t = self();
  // Goes backwards because drop() erases entry i, which leaves the lower indexes unchanged. The
  // bound is tested again because drop() ends in sync(), which may clear the whole list.
  for (std::size_t i = t.running_.size(); i-- > 0;) {
    if (i < t.running_.size() && t.running_[i].target.key == target) t.drop(i);
  }
}

void Tween::kill(TweenId id) {
  auto& t = self();
  for (std::size_t i = 0; i < t.running_.size(); ++i) {
    if (t.running_[i].id == id) {
      t.drop(i);
      return;
    }
  }
}

bool Tween::isTweening(const void* target) {
  auto& t = self();
  // Forgets tweens whose tasks a scheduler reset has dropped, so they are not reported as running.
  t.sync();
  return std::any_of(t.running_.begin(), t.running_.end(), [&](const Running& r) { return r.target.key == target; });
}

TweenId Tween::start(const TweenTarget& target, double seconds, std::vector<TweenProperty> properties,
                     const Ease& ease, Handler<> onComplete) {
  if (!target.key || target.life.expired()) {
    trace("Tween: refused a tween of a target that is gone");
    return 0;
  }
  // Must come before the new entry is added: if a reset has dropped the frame task, sync() clears
  // the list, and the new tween would be lost with the old ones.
  sync();
  auto& scheduler = Scheduler::instance();
  std::vector<Channel> channels;
  for (auto& p : properties) {
    if (!p.get || !p.set) {
      tracef("Tween: property \"", p.name, "\" cannot be read or written; left out");
      continue;
    }
    // The start value is read now, so a property taken from a running tween carries on from where
    // it stands: x at 40 on its way to 100 starts its new move at 40.
    channels.push_back(Channel{std::move(p.name), std::move(p.set), p.get(), p.end});
  }
  // Done before the new tween joins the list, or it would lose its own properties.
  takeOver(target, channels);
  const double duration = std::max(0.0, seconds * 1000);
  const TweenId id = nextId_++;
  // The task holds the id, not an index, because indexes shift when other tweens are erased.
  const TaskId finishTask = scheduler.after(*this, duration, [this, id] { finish(id); });
  running_.push_back(Running{id, target, std::make_shared<const std::vector<Channel>>(std::move(channels)),
                             scheduler.now(), duration, ease, std::move(onComplete), finishTask});
  sync();
  return id;
}

// The target's running tweens give up the properties the new tween moves; one left with nothing
// to move ends without its completion.
void Tween::takeOver(const TweenTarget& target, const std::vector<Channel>& taken) {
  for (std::size_t i = running_.size(); i-- > 0;) {
    Running& r = running_[i];
    if (r.target.key != target.key || r.channels->empty()) continue;
    // Properties are matched by name: if the old tween moves x and y and the new one x, the old
    // keeps y. A new list is built instead of editing the old one, which step() may be walking at
    // this moment.
    auto kept = std::make_shared<std::vector<Channel>>();
    for (const Channel& c : *r.channels) {
      const bool lost = std::any_of(taken.begin(), taken.end(), [&](const Channel& t) { return t.name == c.name; });
      if (!lost) kept->push_back(c);
    }
    if (kept->size() == r.channels->size()) continue;
    if (kept->empty()) {
      drop(i);
    } else {
      r.channels = std::move(kept);
    }
  }
}

std::size_t Tween::indexOf(TweenId id) const {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].id == id) return i;
  }
  // The size of the list means not found.
  return running_.size();
}

void Tween::step() {
  const double now = Scheduler::instance().now();
  // The ids are copied first because setters and drop() change the list. A tween started by a
  // setter is first moved on a later frame.
  std::vector<TweenId> ids;
  for (const Running& r : running_) ids.push_back(r.id);
  for (TweenId id : ids) {
    std::size_t i = indexOf(id);
    if (i == running_.size()) continue;  // killed by an earlier step's setter
    // Holding the lock keeps a target owned by shared_ptr alive until its setters have run.
    auto keep = running_[i].target.life.lock();
    if (!keep) {
      drop(i);
      continue;
    }
    const Running& r = running_[i];
    // Avoids dividing by zero; finish() sets the end values of such a tween.
    if (r.duration <= 0) continue;
    const double eased = r.ease(std::clamp((now - r.start) / r.duration, 0.0, 1.0));
    const auto channels = r.channels;  // a setter may end this tween or start another
    for (const Channel& c : *channels) {
      // The eased fraction may leave 0..1 with back or elastic, so a value can pass its end.
      // Half-way through easeInQuad the fraction is 0.25, and a move from 10 to 30 stands at 15.
      c.set(c.from + (c.to - c.from) * eased);
      if (indexOf(id) == running_.size()) break;
    }
  }
}

void Tween::finish(TweenId id) {
  const std::size_t i = indexOf(id);
  if (i == running_.size()) return;
  // The entry leaves the list before any setter or completion runs, so these can start or kill
  // tweens without disturbing this one, and a completion no longer finds it running.
  Running done = std::move(running_[i]);
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
  sync();
  auto keep = done.target.life.lock();
  if (!keep) return;
  for (const Channel& c : *done.channels) c.set(c.to);
  done.done();
}

void Tween::drop(std::size_t index) {
  // The end task is cancelled while the entry still holds its id. The index is no longer valid
  // after this call.
  Scheduler::instance().cancel(running_[index].finish);
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
  sync();
}

// Frames are asked for only while a tween runs. A scheduler reset (tests) drops the tasks of
// every running tween, so those tweens are forgotten too.
void Tween::sync() {
  auto& scheduler = Scheduler::instance();
  if (frame_ != 0 && !scheduler.pending(frame_)) {
    frame_ = 0;
    running_.clear();
  }
  // The first tween requests the frame task, further ones share it, and removing the last cancels
  // it; 0 means none is requested.
  if (running_.empty() && frame_ != 0) {
    scheduler.cancel(frame_);
    frame_ = 0;
  } else if (!running_.empty() && frame_ == 0) {
    frame_ = scheduler.onFrame(*this, [this](double) { step(); });
  }
}

}  // namespace rt
