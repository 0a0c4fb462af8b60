#include "runtime/event/EventDispatcher.h"

#include <algorithm>

namespace rt {

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::TypeListeners* EventDispatcher::find(const std::string& type) const {
  for (const auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

void EventDispatcher::addEventListener(const std::string& type, Handler<Event&> handler) {
  if (!handler) return;
  TypeListeners* entry = find(type);
  if (!entry) {
    types_.push_back(std::make_unique<TypeListeners>(TypeListeners{type, {}}));
    entry = types_.back().get();
  }
  for (const auto& l : entry->listeners) {
    if (l->removed) continue;
    // A dead handler may share a new owner's address; it never counts as a duplicate.
    if (!l->handler.alive()) {
      l->removed = true;
      needsPrune_ = true;
    } else if (l->handler == handler) {
      return;
    }
  }
  entry->listeners.push_back(std::make_shared<Listener>(Listener{std::move(handler)}));
  if (delivering_ == 0) prune();
}

void EventDispatcher::removeEventListener(const std::string& type, const Handler<Event&>& handler) {
  TypeListeners* entry = find(type);
  if (!entry) return;
  for (const auto& l : entry->listeners) {
    if (!l->removed && l->handler == handler) {
      l->removed = true;
      needsPrune_ = true;
      break;
    }
  }
  if (delivering_ == 0) prune();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  const TypeListeners* entry = find(type);
  if (!entry) return false;
  return std::any_of(entry->listeners.begin(), entry->listeners.end(),
                     [](const auto& l) { return !l->removed && l->handler.alive(); });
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
  TypeListeners* entry = find(event.type());  // entries stay in place while any deliver() runs
  if (!entry) return;
  ++delivering_;
  const std::size_t count = entry->listeners.size();  // later additions wait for the next event
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Listener> l = entry->listeners[i];
    if (l->removed) continue;
    if (!l->handler.alive()) {
      l->removed = true;
      needsPrune_ = true;
      continue;
    }
    l->handler(event);
  }
  if (--delivering_ == 0) prune();
}

void EventDispatcher::prune() {
  if (!needsPrune_) return;
  needsPrune_ = false;
  for (auto& t : types_) {
    std::erase_if(t->listeners, [](const auto& l) { return l->removed || !l->handler.alive(); });
  }
  std::erase_if(types_, [](const auto& t) { return t->listeners.empty(); });
}

}  // namespace rt
