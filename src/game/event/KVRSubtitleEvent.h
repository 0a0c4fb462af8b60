#pragma once
// A subtitle event of the section framework: a type and a detail.
#include <string>
#include <utility>

#include "event/KyBasicEvent.h"

class KVRSubtitleEvent : public KyBasicEvent {
 public:
  explicit KVRSubtitleEvent(std::string type, std::string detail = "")
      : KyBasicEvent(std::move(type), std::move(detail)) {}
};
