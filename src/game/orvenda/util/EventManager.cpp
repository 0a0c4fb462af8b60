#include "orvenda/util/EventManager.h"

#include <algorithm>

EventManager& EventManager::instance() {
  static EventManager bus;
  return bus;
}

// Drops the registrations whose owner is gone, so a new object at a dead one's address is not
// mistaken for it.
void EventManager::prune(List& list) {
  std::erase_if(list, [](const std::shared_ptr<Registration>& r) {
    if (r->handler.alive()) return false;
    r->removed = true;
    return true;
  });
}

void EventManager::register_(const std::string& key, const Handler& handler) {
  if (!handler) return;
  List& list = m_lists[key];
  prune(list);
  const bool present = std::any_of(list.begin(), list.end(),
                                   [&](const std::shared_ptr<Registration>& r) { return r->handler == handler; });
  if (!present) list.push_back(std::make_shared<Registration>(Registration{handler}));
}

void EventManager::remove(const std::string& key, const Handler& handler) {
  auto it = m_lists.find(key);
  if (it == m_lists.end()) return;
  std::erase_if(it->second, [&](const std::shared_ptr<Registration>& r) {
    if (!(r->handler == handler) && r->handler.alive()) return false;
    r->removed = true;
    return true;
  });
}

void EventManager::trigger(rt::Event& event) {
  auto it = m_lists.find(event.type());
  if (it == m_lists.end()) return;
  // The list as it stands now; the bus may change under the handlers' calls, so `it` is not used again.
  const List snapshot = it->second;
  bool sawDead = false;
  for (const auto& r : snapshot) {
    if (r->removed) continue;
    if (!r->handler(event)) sawDead = true;
  }
  if (sawDead) {
    auto again = m_lists.find(event.type());
    if (again != m_lists.end()) prune(again->second);
  }
}

void EventManager::destroy() {
  for (auto& [key, list] : m_lists)
    for (auto& r : list) r->removed = true;
  m_lists.clear();
}
