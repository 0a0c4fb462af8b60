#pragma once
// Base of every object that registers callbacks with a service (the bus, display listeners, timers,
// tweens, loaders, HTTP completions). Registries keep the owner's lifeline, a weak token that expires
// when the owner is destroyed or revokes its registrations, so no callback reaches a discarded object.
#include <memory>

namespace rt {

class Owner {
 public:
  Owner() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new owner: registrations belong to the object that made them.
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() = default;

  // The token registries hold; it expires with the owner.
  std::weak_ptr<const void> lifeline() const { return alive_; }

  // Ends every registration made so far (teardown without destruction); later ones work as usual.
  void revokeRegistrations() { alive_ = std::make_shared<char>(0); }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace rt
