#include "event/KyCommonEventDispatcher.h"

#include <memory>

KyCommonEventDispatcher& KyCommonEventDispatcher::instance() {
  // Held by a shared pointer, as every dispatcher is, so a dispatch can keep it alive.
  static const std::shared_ptr<KyCommonEventDispatcher> dispatcher(new KyCommonEventDispatcher);
  return *dispatcher;
}
