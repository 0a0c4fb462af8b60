#pragma once
// A key pressed or released: "keyDown" or "keyUp" with the key's code. It bubbles to the stage and
// is cancelable: preventDefault() keeps the platform from acting on the key.
#include "runtime/event/Event.h"

namespace rt {

class KeyEvent : public Event {
 public:
  static constexpr const char* kKeyDown = "keyDown";
  static constexpr const char* kKeyUp = "keyUp";
  // The platform's back action (Android back, Escape on the desktop).
  static constexpr int kBack = 16777238;
  static constexpr int kBackspace = 8;

  KeyEvent(const char* type, int keyCode) : Event(type, true, true), keyCode_(keyCode) {}
  int keyCode() const { return keyCode_; }

 private:
  int keyCode_;
};

}  // namespace rt
