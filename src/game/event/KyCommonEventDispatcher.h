#pragma once
// The process-wide dispatcher that KyBasicEvent::fnBroadcast raises events on.
#include "runtime/event/EventDispatcher.h"

class KyCommonEventDispatcher : public rt::EventDispatcher {
 public:
  static KyCommonEventDispatcher& instance();

 private:
  KyCommonEventDispatcher() = default;
};
