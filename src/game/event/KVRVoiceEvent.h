#pragma once
// Notices of the voice handler (type "VOICE_EVENT"), raised on the handler.
#include <string>
#include <utility>

#include "event/KyBasicEvent.h"

class KVRVoiceEvent : public KyBasicEvent {
 public:
  explicit KVRVoiceEvent(std::string type, std::string detail = "", bool bubbles = false)
      : KyBasicEvent(std::move(type), std::move(detail), bubbles) {}

  static constexpr const char* VOICE_EVENT = "VOICE_EVENT";
  // The voice list has been read.
  static constexpr const char* VOICE_CONFIT_COMPLETE = "VOICE_CONFIT_COMPLETE";
  static constexpr const char* VOICE_DOWNLOAD_COMPLETE = "VOICE_DOWNLOAD_COMPLETE";
  static constexpr const char* VOICE_PLAY_FINISHED = "VOICE_PLAY_FINISHED";
  // A clip asked for by name is not among the downloaded ones; the argument holds the name.
  static constexpr const char* VOICE_NULL = "VOICE_NULL";
};
