#pragma once
// A keyed map with an entry count. Keys compare by value (numbers, texts) or by identity
// (pointers). Values are of a type with a null (a pointer, a shared_ptr, a std::optional): null stands
// for "no value", as results and as an argument of put.
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <vector>

template <class K, class V>
class KyHashMap {
 public:
  struct Pair {
    K key;
    V value;
  };

  // Stores the value and returns the previous one (null when there was none). A null value removes
  // the key instead; a null key fails with std::invalid_argument.
  V put(const K& key, V value) {
    if (isNull(key)) throw std::invalid_argument("cannot put a value with undefined or null key!");
    if (isNull(value)) return remove(key);
    auto [it, added] = m_map.try_emplace(key, value);
    if (added) return V{};
    V previous = std::move(it->second);
    it->second = std::move(value);
    return previous;
  }

  V get(const K& key) const {
    auto it = m_map.find(key);
    return it == m_map.end() ? V{} : it->second;
  }
  V getValue(const K& key) const { return get(key); }

  bool containsKey(const K& key) const { return m_map.find(key) != m_map.end(); }
  bool containsValue(const V& value) const {
    for (const auto& [k, v] : m_map)
      if (v == value) return true;
    return false;
  }

  // Deletes the entry and returns its value; null when the key was not present.
  V remove(const K& key) {
    auto it = m_map.find(key);
    if (it == m_map.end()) return V{};
    V removed = std::move(it->second);
    m_map.erase(it);
    return removed;
  }

  std::size_t size() const { return m_map.size(); }
  bool isEmpty() const { return m_map.empty(); }
  void clear() { m_map.clear(); }

  // In the map's order, which is not defined; keys() and values() correspond position by position.
  std::vector<K> keys() const {
    std::vector<K> out;
    for (const auto& [k, v] : m_map) out.push_back(k);
    return out;
  }
  std::vector<V> values() const {
    std::vector<V> out;
    for (const auto& [k, v] : m_map) out.push_back(v);
    return out;
  }
  std::vector<Pair> pairs() const {
    std::vector<Pair> out;
    for (const auto& [k, v] : m_map) out.push_back(Pair{k, v});
    return out;
  }

  // The same keys and the same (shared, not copied) values.
  KyHashMap clone() const { return *this; }

  // "HashMap Content:\n", then "key -> value\n" for each entry.
  std::string toString() const {
    std::ostringstream out;
    out << "HashMap Content:\n";
    for (const auto& [k, v] : m_map) {
      out << k << " -> ";
      if constexpr (kOptionalLike<V>) {
        out << *v;
      } else {
        out << v;
      }
      out << "\n";
    }
    return out.str();
  }

 private:
  // Pointers and smart pointers are null at nullptr, optionals when empty; numbers and texts never.
  template <class T>
  static constexpr bool kPointerLike = std::is_pointer_v<T> || requires { typename T::element_type; };
  template <class T>
  static constexpr bool kOptionalLike = requires(const T& x) { x.has_value(); };

  template <class T>
  static bool isNull(const T& x) {
    if constexpr (kPointerLike<T>) {
      return x == nullptr;
    } else if constexpr (kOptionalLike<T>) {
      return !x.has_value();
    } else {
      return false;
    }
  }
  static_assert(kPointerLike<V> || kOptionalLike<V>,
                "a KyHashMap value has a null: a pointer, a shared_ptr or a std::optional");

  std::unordered_map<K, V> m_map;
};
