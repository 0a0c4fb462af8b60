#pragma once
// An ordered list of handlers that may change while it is being called: each call runs the handlers
// present when it began, in order, skipping one removed before its turn; one added meanwhile first
// runs at the next call. A handler is there at most once; one whose owner is gone never counts as a
// duplicate and is dropped.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/event/Handler.h"

namespace rt {

template <class... Args>
class ListenerList {
 public:
  // Appends the handler unless it is none or there already.
  void add(Handler<Args...> handler) {
    if (!handler) return;
    prune();
    const bool present = std::any_of(entries_.begin(), entries_.end(),
                                     [&](const std::shared_ptr<Entry>& e) { return e->handler == handler; });
    if (!present) entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler)}));
  }

  // Takes the handler out (and any whose owner is gone); the others keep their order.
  void remove(const Handler<Args...>& handler) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
      if (!(e->handler == handler) && e->handler.alive()) return false;
      e->removed = true;
      return true;
    });
  }

  // Takes every handler out, from a running call too.
  void clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  // Whether no handler with a living owner is there.
  bool empty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& e) { return e->handler.alive(); });
  }

  // Calls the handlers as they stood when the call began. The list is not touched once the first
  // handler has run, so a handler may discard it; returns whether a handler's owner was found gone,
  // after which the list's keeper may prune() it.
  bool call(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    bool sawDead = false;
    for (const auto& e : snapshot) {
      if (e->removed) continue;
      if (!e->handler(args...)) sawDead = true;
    }
    return sawDead;
  }

  // Drops the handlers whose owner is gone, so a new object at a dead one's address is not taken for it.
  void prune() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
      if (e->handler.alive()) return false;
      e->removed = true;
      return true;
    });
  }

 private:
  struct Entry {
    Handler<Args...> handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace rt
