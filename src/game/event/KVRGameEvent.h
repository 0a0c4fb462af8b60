#pragma once
// Section-flow events (type "GAME_EVENT") that a section raises for the section host.
#include <string>
#include <utility>

#include "event/KyBasicEvent.h"

class KVRGameEvent : public KyBasicEvent {
 public:
  explicit KVRGameEvent(std::string type, std::string detail = "", bool bubbles = false)
      : KyBasicEvent(std::move(type), std::move(detail), bubbles) {}

  static constexpr const char* GAME_EVENT = "GAME_EVENT";

  // The argument, when set, names the target section; unset means the default next section.
  static constexpr const char* GAME_NEXT_SECTION_EVENT = "GAME_NEXT_SECTION_EVENT";
  static constexpr const char* GAME_PREVIOUS_SECTION_EVENT = "GAME_PREVIOUS_SECTION_EVENT";
  // Bubbles: raised once by a section when it first enters the shown tree.
  static constexpr const char* GAME_ADD_TO_STAGE_EVENT = "GAME_ADD_TO_STAGE_EVENT";
  static constexpr const char* GAME_EXIT_EVENT = "GAME_EXIT_EVENT";
  static constexpr const char* GAME_PAUSE_EVENT = "GAME_PAUSE_EVENT";
  static constexpr const char* GAME_RESUME_EVENT = "GAME_RESUME_EVENT";
  static constexpr const char* GAME_REPLAY_EVENT = "GAME_REPLAY_EVENT";
  static constexpr const char* GAME_SKIP_EVENT = "GAME_SKIP_EVENT";
  static constexpr const char* GAME_RETRY_EVENT = "GAME_RETRY_EVENT";
  static constexpr const char* GAME_SHAKE_STAGE_EVENT = "GAME_SHAKE_STAGE_EVENT";
};
