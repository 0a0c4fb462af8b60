#pragma once
// Shakes a node: a timer moves it by a step in the cycle left, up, right, down, then puts it back at
// (0, 0). Lives until its shake has ended or the shaken node's owner lets it go.
#include <memory>

#include "runtime/display/Node.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class KVRShakeStage : public rt::Owner {
 public:
  // Starts a shake of `target`: nTimes ticks nInterval ms apart, each moving it by nStep units.
  void fnShake(const std::shared_ptr<rt::Node>& target, double nInterval = 15, int nTimes = 10, double nStep = 20);

 private:
  void fnOnTick();
  void fnOnComplete();

  std::weak_ptr<rt::Node> m_target;
  std::unique_ptr<rt::Timer> m_timer;
  double m_nStep = 0;
};
