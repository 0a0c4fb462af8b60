#pragma once
// Turns the bus keys "ExitGame", "Resume", "Pause", "Replay" and "Skip" into section-flow events
// ("GAME_EVENT" with GAME_EXIT_EVENT, GAME_RESUME_EVENT, ...) raised on itself for the section host.
#include "orvenda/util/EventManager.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"

class KVRSectionStatusController : public rt::EventDispatcher, public rt::Owner {
 public:
  static constexpr const char* EXIT_GAME = "ExitGame";
  static constexpr const char* RESUME = "Resume";
  static constexpr const char* PAUSE = "Pause";
  static constexpr const char* REPLAY = "Replay";
  static constexpr const char* SKIP = "Skip";

  // Registers the five keys on the bus.
  KVRSectionStatusController();
  // Drops the five registrations.
  void fnDestory();

 private:
  void fnOnStatus(rt::Event& event);
  EventManager::Handler fnHandler() { return EventManager::Handler(this, &KVRSectionStatusController::fnOnStatus); }
};
