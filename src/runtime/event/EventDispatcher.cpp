#include "runtime/event/EventDispatcher.h"

#include <cstddef>
#include <vector>

namespace rt {

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, Handler<Event&> handler) {
  if (handler) types_[type].add(std::move(handler));
}

void EventDispatcher::removeEventListener(const std::string& type, const Handler<Event&>& handler) {
  auto it = types_.find(type);
  if (it == types_.end()) return;
  it->second.remove(handler);
  if (it->second.empty()) types_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = types_.find(type);
  return it != types_.end() && !it->second.empty();
}

bool EventDispatcher::dispatchEvent(Event& event) {
  struct Stop {
    EventDispatcher* at;
    std::shared_ptr<EventDispatcher> keep;  // empty for an object that is not shared-owned
  };
  // The path is fixed before any listener runs, as the tree stands now.
  std::vector<Stop> path;
  path.push_back({this, weak_from_this().lock()});
  if (event.bubbles()) {
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.push_back({p, p->weak_from_this().lock()});
  }
  event.target_ = this;
  for (std::size_t i = 0; i < path.size(); ++i) {
    event.currentTarget_ = path[i].at;
    event.phase_ = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
    path[i].at->deliver(event);
  }
  event.currentTarget_ = nullptr;
  event.phase_ = EventPhase::None;
  return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event) {
  auto it = types_.find(event.type());
  if (it == types_.end()) return;
  // The listeners may change this object's lists, so `it` is not used again.
  if (!it->second.call(event)) return;
  auto again = types_.find(event.type());
  if (again == types_.end()) return;
  again->second.prune();
  if (again->second.empty()) types_.erase(again);
}

}  // namespace rt
