/*
 * Keeps one listener list per key in a map and passes an event to the list stored under its type.
 * Registering a handler creates a missing list; removing and triggering do not.
 */
#include "orvenda/util/EventManager.h"

EventManager& EventManager::instance() {
  static EventManager bus;
  return bus;
}

void EventManager::register_(const std::string& key, const Handler& handler) {
  if (handler) m_lists[key].add(handler);
}

void EventManager::remove(const std::string& key, const Handler& handler) {
  if (auto it = m_lists.find(key); it != m_lists.end()) it->second.remove(handler);
}

void EventManager::trigger(rt::Event& event) {
  auto it = m_lists.find(event.type());
  if (it == m_lists.end()) return;
  // The bus may change under the handlers' calls, so `it` is not used again.
  if (!it->second.call(event)) return;
  // Looked up afresh because a handler may have registered a new key, which can rehash the map and
  // invalidate iterators, or emptied the map with destroy().
  if (auto again = m_lists.find(event.type()); again != m_lists.end()) again->second.prune();
}

void EventManager::destroy() {
  for (auto& [key, list] : m_lists) list.clear();
  m_lists.clear();
}
