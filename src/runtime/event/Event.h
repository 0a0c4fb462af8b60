#pragma once
// The platform's plain event: a type text and a bubbling flag, dispatched on an EventDispatcher.
// Game events derive from it and add their own fields.
#include <string>

namespace rt {

class EventDispatcher;

enum class EventPhase { None, AtTarget, Bubbling };

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }

  // Asks the raiser to skip the event's default action (the back key leaving the app); only a
  // cancelable event takes the request.
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  // Set by the dispatch: the object the event was raised on, the one whose listeners run now, and when.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  EventPhase phase() const { return phase_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_ = false;
  bool cancelable_ = false;
  bool defaultPrevented_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  EventPhase phase_ = EventPhase::None;
};

}  // namespace rt
