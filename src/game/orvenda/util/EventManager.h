#pragma once
// The process-wide bus: handlers registered under a key run, in registration order, when an event of
// that type is triggered.
#include <string>
#include <unordered_map>

#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/ListenerList.h"

class EventManager {
 public:
  // Bus handlers take the plain event: keys carry QXEvent (a KyBasicEvent) and the packet transport's
  // NetEvent alike; a handler casts to the class its key carries.
  using Handler = rt::Handler<rt::Event&>;

  static EventManager& instance();

  // Appends the handler to the key's list unless it is already there; a none handler does nothing.
  // (`register` is a C++ keyword, hence the trailing underscore.)
  void register_(const std::string& key, const Handler& handler);
  // Takes the handler out of the key's list; the others keep their order.
  void remove(const std::string& key, const Handler& handler);
  // Calls the handlers registered under the event's type when the trigger began, in order, skipping
  // any removed before its turn; one registered during the trigger first runs at the next trigger.
  void trigger(rt::Event& event);
  void trigger(rt::Event&& event) { trigger(event); }
  // Drops every registration of every key; the bus stays usable.
  void destroy();

  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

 private:
  EventManager() = default;

  std::unordered_map<std::string, rt::ListenerList<rt::Event&>> m_lists;
};
