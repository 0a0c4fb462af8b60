#pragma once
// Remembers the contents already used in a set so that a new stage does not repeat one.

#include <initializer_list>
#include <set>
#include <vector>

class RepeatGuard {
 public:
  // The arrays joined into one key, each closed by a marker so that splits cannot collide.
  static std::vector<int> fnKey(std::initializer_list<const std::vector<int>*> parts);

  bool fnFresh(const std::vector<int>& key) const { return !m_keys.contains(key); }
  void fnAdd(std::vector<int> key) { m_keys.insert(std::move(key)); }

 private:
  std::set<std::vector<int>> m_keys;
};
