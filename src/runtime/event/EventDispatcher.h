#pragma once
// Something events are raised on: listeners per event type, called in registration order, and for a
// bubbling event the listeners of each ancestor (eventParent) from the parent upwards.
#include <map>
#include <memory>
#include <string>

#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/ListenerList.h"

namespace rt {

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Adds the handler for the type unless the same handler is registered for it already (or it is none).
  void addEventListener(const std::string& type, Handler<Event&> handler);
  // Takes the handler out; one that has not had its turn in a running dispatch is skipped there.
  void removeEventListener(const std::string& type, const Handler<Event&>& handler);
  bool hasEventListener(const std::string& type) const;

  // Calls the listeners of this object, then (for a bubbling event) those of each ancestor. Each
  // object's listeners are taken as they stand when the event reaches it: one added meanwhile waits
  // for the next event. Every object on the path is kept alive until the call returns.
  // Returns false when a listener prevented the event's default action.
  bool dispatchEvent(Event& event);

 protected:
  // The next object on a bubbling event's path; none by default.
  virtual EventDispatcher* eventParent() const { return nullptr; }

 private:
  void deliver(Event& event);

  std::map<std::string, ListenerList<Event&>> types_;
};

}  // namespace rt
