#pragma once
// A callback with an identity. Two handlers are the same when they are the same operation of the
// same owner, so registries can refuse duplicates and find a handler again to remove it. A handler is
// never called once its owner has been destroyed or has revoked its registrations.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/event/Owner.h"

namespace rt {

template <class... Args>
class Handler {
 public:
  // No handler ("none").
  Handler() = default;

  // A member operation of an owner: Handler(this, &Board::onTap).
  template <class T>
  Handler(T* owner, void (T::*fn)(Args...)) {
    static_assert(std::is_base_of_v<Owner, T>, "a handler's owner derives from rt::Owner");
    if (!owner || !fn) return;
    owner_ = static_cast<const Owner*>(owner);
    life_ = owner->lifeline();
    key_.assign(typeid(fn).name());
    key_.append(reinterpret_cast<const char*>(&fn), sizeof fn);
    call_ = [owner, fn](Args... args) { (owner->*fn)(std::forward<Args>(args)...); };
  }

  // A function of an owner, told apart from the owner's other handlers by its tag.
  Handler(const Owner* owner, std::string tag, std::function<void(Args...)> fn) {
    if (!owner || !fn) return;
    owner_ = owner;
    life_ = owner->lifeline();
    key_ = "tag:" + std::move(tag);
    call_ = std::move(fn);
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  // Whether the owner still stands behind this handler.
  bool alive() const { return call_ && !life_.expired(); }
  const Owner* owner() const { return owner_; }

  bool operator==(const Handler& other) const { return owner_ == other.owner_ && key_ == other.key_; }

  // Calls the handler unless its owner is gone; returns whether it ran.
  bool operator()(Args... args) const {
    if (!call_) return false;
    auto keep = life_.lock();
    if (!keep) return false;
    call_(std::forward<Args>(args)...);
    return true;
  }

 private:
  const Owner* owner_ = nullptr;
  std::weak_ptr<const void> life_;
  std::string key_;
  std::function<void(Args...)> call_;
};

// Adds the handler to a registry's list unless it is none or there already. Handlers whose owner is
// gone are dropped first: one could share its address with a new owner and refuse that owner's handler.
template <class... Args>
void addHandlerOnce(std::vector<Handler<Args...>>& list, Handler<Args...> handler) {
  if (!handler) return;
  std::erase_if(list, [](const Handler<Args...>& h) { return !h.alive(); });
  for (const auto& h : list)
    if (h == handler) return;
  list.push_back(std::move(handler));
}

}  // namespace rt
