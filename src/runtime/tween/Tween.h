#pragma once
// Property tweens over seconds with an easing curve, stepped every frame by the scheduler and
// ending exactly on their end time with the end values set, then their completion called once.
// A new tween of a target takes over the properties it shares with the target's running tweens;
// a tween left with no property ends without its completion, as does a killed one or one whose
// target is gone.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/NodeTweenVars.h"
#include "runtime/tween/TweenProperty.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

class Node;
using TweenId = std::uint64_t;  // 0: no tween started

class Tween : private Owner {
 public:
  // Moves each property from its present value to its end value. Seconds of 0 or less end at the
  // next run of the scheduler.
  static TweenId to(const TweenTarget& target, double seconds, std::vector<TweenProperty> properties, const Ease& ease,
                    Handler<> onComplete = {});

  // A display node: to the given values, or from them to the node's present ones (the node takes
  // the from-values at once). The node's lifetime is the tween's.
  static TweenId to(const std::shared_ptr<Node>& node, double seconds, const NodeTweenVars& end, const Ease& ease,
                    Handler<> onComplete = {});
  static TweenId from(const std::shared_ptr<Node>& node, double seconds, const NodeTweenVars& start,
                      const Ease& ease, Handler<> onComplete = {});

  // Stops the target's tweens where they are; their completions never run.
  static void killTweensOf(const void* target);
  template <class T>
  static void killTweensOf(const std::shared_ptr<T>& target) {
    killTweensOf(static_cast<const void*>(target.get()));
  }
  static void kill(TweenId id);
  static bool isTweening(const void* target);

 private:
  struct Channel {
    std::string name;
    std::function<void(double)> set;
    double from;
    double to;
  };
  struct Running {
    TweenId id;
    TweenTarget target;
    std::shared_ptr<const std::vector<Channel>> channels;
    double start;
    double duration;
    Ease ease;
    Handler<> done;
    TaskId finish;
  };

  static Tween& self();
  static std::vector<TweenProperty> nodeProperties(Node& node, const NodeTweenVars& vars);
  TweenId start(const TweenTarget& target, double seconds, std::vector<TweenProperty> properties, const Ease& ease,
                Handler<> onComplete);
  void takeOver(const TweenTarget& target, const std::vector<Channel>& taken);
  std::size_t indexOf(TweenId id) const;
  void step();
  void finish(TweenId id);
  void drop(std::size_t index);
  void sync();

  std::vector<Running> running_;  // in order of start
  TaskId frame_ = 0;
  TweenId nextId_ = 1;
};

}  // namespace rt
