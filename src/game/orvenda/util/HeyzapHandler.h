#pragma once
// The ad-mediation wrapper. Never started in this app; only its release runs, at quit on a device.
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"

class HeyzapHandler : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* EVENT_REWARD_COMPLETED = "RewardCompleted";

  static HeyzapHandler& instance();
  explicit HeyzapHandler(Token);

  // Removes the wrapper's reward-video listeners from the mediation client's incentivized ad.
  void destroy();
};
