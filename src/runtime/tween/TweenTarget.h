#pragma once
// What a tween moves: an identity (for killTweensOf and for taking over a property) and the
// lifeline of the object, so a tween of a destroyed target ends quietly.
#include <memory>

#include "runtime/event/Owner.h"

namespace rt {

struct TweenTarget {
  const void* key = nullptr;
  std::weak_ptr<const void> life;

  static TweenTarget of(const Owner& owner) { return {&owner, owner.lifeline()}; }
  template <class T>
  static TweenTarget of(const std::shared_ptr<T>& object) {
    return {object.get(), std::weak_ptr<const void>(object)};
  }
};

}  // namespace rt
