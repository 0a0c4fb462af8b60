#pragma once
// The button kit's notice: its kind is the event type itself (the detail stays empty), with a
// stage position, a tooltip text and the clip concerned.
#include <memory>
#include <string>

#include "event/KyBasicEvent.h"
#include "runtime/display/Node.h"

class KyButtonStateEvent : public KyBasicEvent {
 public:
  explicit KyButtonStateEvent(std::string type, bool bubbles = false, bool cancelable = false);

  static constexpr const char* BUTTON_EVENT = "BUTTON_EVENT";
  static constexpr const char* BUTTON_EVENT_DISPLAY_TOOPTIP = "BUTTON_EVENT_DISPLAY_TOOPTIP";
  static constexpr const char* BUTTON_EVENT_REMOVE_TOOPTIP = "BUTTON_EVENT_REMOVE_TOOPTIP";
  static constexpr const char* BUTTON_EVENT_ROLLOVER_EVENT = "BUTTON_EVENT_ROLLOVER_EVENT";
  static constexpr const char* BUTTON_EVENT_MOUSE_CLICK_EVENT = "BUTTON_EVENT_MOUSE_CLICK_EVENT";

  double m_nX = 0;
  double m_nY = 0;
  std::string m_strMsg;
  std::shared_ptr<rt::Node> m_obj;  // empty unless the raiser names the clip
};
