#pragma once
// Base of the game's events: a type, a detail naming what happened, and one optional argument.
#include <cstdint>
#include <string>
#include <variant>

#include "runtime/event/Event.h"

// The one argument an event may carry: unset (std::monostate, the default), a truth value, a whole
// number (a keypad digit, a signed change of a total), a real, a text (a section name) or the object
// the event concerns (a cell). Read it with std::get_if; an int or a string literal stored here
// arrives as std::int64_t or std::string.
using KyEventArgs = std::variant<std::monostate, bool, std::int64_t, double, std::string, rt::EventDispatcher*>;

class KyBasicEvent : public rt::Event {
 public:
  explicit KyBasicEvent(std::string type, std::string detail = "", bool bubbles = false, bool cancelable = false);

  const std::string& detail() const { return m_strDetail; }
  // Whether the raiser has set the argument.
  bool hasEventArgs() const { return !std::holds_alternative<std::monostate>(m_eventArgs); }

  // Raises this event on the process-wide KyCommonEventDispatcher.
  void fnBroadcast();

  KyEventArgs m_eventArgs;

 private:
  std::string m_strDetail;
};
