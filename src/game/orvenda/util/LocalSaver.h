#pragma once
// The game's one persistent key-value store, "LocalSave": values keep their type (truth value, whole
// number, text), a key never saved is absent, and every save is committed when it returns: it
// survives the app's end at any later moment, and a power cut a second later (five seconds for a
// save that may wait).
#include <functional>
#include <string_view>

#include "runtime/store/KeyValueStore.h"
#include "runtime/store/StoreValue.h"

class LocalSaver {
 public:
  // The store, opened on first use in the per-user data folder.
  static LocalSaver& instance();

  // Stores the value (true, 5, "text", ...), replacing any earlier value of any type. A value a power
  // cut may take back a few seconds (the stage clock's count) may wait for its sync.
  void save(std::string_view key, const rt::StoreValue& value,
            rt::KeyValueStore::Sync sync = rt::KeyValueStore::Sync::Soon);
  // The value with its stored type, or absent; rt::storedNumber reads a number saved as either form.
  rt::StoredValue getValue(std::string_view key) const;
  // Erases every key.
  void clear();
  // Runs `action` as one saved step: after a kill at any instant the store holds every save the
  // action made or none of them. Nested steps join the outer one.
  void inOneStep(const std::function<void()>& action);

  LocalSaver(const LocalSaver&) = delete;
  LocalSaver& operator=(const LocalSaver&) = delete;

 private:
  LocalSaver();
  rt::KeyValueStore m_store;
};
