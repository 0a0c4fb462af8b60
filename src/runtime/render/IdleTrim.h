#pragma once
// When a host hands memory back: at a wait after a paint, if the wait is for input alone or for a
// timer at least kIdleMs off (the screen rests rather than runs an animation), the painter drops the
// rasters the last paint did not lay down and the heap's free pages go back to the system. The
// frames of an animation pay nothing for it.
#include <optional>

namespace rt {

class Painter;

class IdleTrim {
 public:
  // A frame was painted since the last wait.
  void painted() { painted_ = true; }
  // Before waiting for the next event or timer; `msUntilNext` is the scheduler's time to its next
  // timer, none when only an event can come. Gives whether it trimmed.
  bool beforeWait(Painter& painter, std::optional<double> msUntilNext);

  static constexpr double kIdleMs = 250;

 private:
  bool painted_ = false;
};

}  // namespace rt
