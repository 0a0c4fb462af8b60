#pragma once
// Notices of the sound-effect handler (type "SOUND_EVENT").
#include <string>
#include <utility>

#include "event/KyBasicEvent.h"

class KVRSoundEvent : public KyBasicEvent {
 public:
  explicit KVRSoundEvent(std::string type, std::string detail = "", bool bubbles = false)
      : KyBasicEvent(std::move(type), std::move(detail), bubbles) {}

  static constexpr const char* SOUND_EVENT = "SOUND_EVENT";
  static constexpr const char* SOUND_PLAY_EVENT = "SOUND_PLAY_EVENT";
  // Raised on the handler when an effect started audible has played to its end.
  static constexpr const char* SOUND_PLAY_FINISHED_EVENT = "SOUND_PLAY_FINISHED_EVENT";
};
