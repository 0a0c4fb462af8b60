#pragma once
// The section-status controller's notice of which controls are enabled; a plain event, type "STATUS_EVENT".
#include <string>
#include <utility>

#include "runtime/event/Event.h"

class KVRControllerStatusEvent : public rt::Event {
 public:
  static constexpr const char* STATUS_EVENT = "STATUS_EVENT";

  explicit KVRControllerStatusEvent(std::string type = STATUS_EVENT, bool pauseResumeEnable = false,
                                    bool skipEnable = false, bool replayEnable = false)
      : rt::Event(std::move(type)),
        m_bPauseResumeEnable(pauseResumeEnable),
        m_bSkipEnable(skipEnable),
        m_bReplayEnable(replayEnable) {}

  bool m_bPauseResumeEnable = false;
  bool m_bSkipEnable = false;
  bool m_bReplayEnable = false;
};
