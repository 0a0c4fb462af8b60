/*
 * Parks shared objects in one process-wide list until a drain drops these references.
 */
#include "runtime/event/DeferredRelease.h"

#include <utility>
#include <vector>

namespace rt {

namespace {
std::vector<std::shared_ptr<void>>& held() {
  static std::vector<std::shared_ptr<void>> objects;
  return objects;
}
}  // namespace

void releaseLater(std::shared_ptr<void> object) {
  if (object) held().push_back(std::move(object));
}

void drainReleased() {
  while (!held().empty()) {
    // Swapping first leaves held() free to grow while destructors run; the loop then takes what
    // they added.
    std::vector<std::shared_ptr<void>> batch;
    batch.swap(held());
    batch.clear();  // destructors may hand further objects to releaseLater
  }
}

}  // namespace rt
