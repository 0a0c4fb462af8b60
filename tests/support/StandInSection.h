#pragma once
// A section standing in for another screen in the host's table (the title, a lobby, the tournament
// screen): it shows nothing and moves on only when told.
#include <string>
#include <utility>

#include "base/KVRSectionBase.h"
#include "event/KVRGameEvent.h"

class StandInSection : public KVRSectionBase {
 public:
  explicit StandInSection(std::string strKind = "") : m_strKind(std::move(strKind)) {}
  // Raises "GAME_NEXT_SECTION_EVENT", naming the section when one is given.
  void fnGo(const std::string& strSection = "") {
    KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    if (!strSection.empty()) next.m_eventArgs = strSection;
    dispatchEvent(next);
  }
  const std::string m_strKind;
};
