#pragma once
// A persistent key-value store in one SQLite file. Every save is committed before it returns, so a
// process killed at any moment loses no save it had finished. The file is a write-ahead log whose
// commits reach the disk in a sync at most once a second (at a commit a second or more after the
// last sync, else by a wake-up on the scheduler): a power cut loses at most the last second and
// never damages the store. Values keep their type.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/store/StoreValue.h"

namespace rt {

class KeyValueStore {
 public:
  // Opens or creates the store in `file`, making its folder when needed. A damaged file is traced,
  // renamed aside (file + ".damaged-<UTC time>") and replaced by an empty store. When the location
  // cannot be written the store is traced and kept in memory (with what it could still read).
  explicit KeyValueStore(const std::filesystem::path& file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Stores the value, replacing any earlier value of any type. Keys are case-sensitive.
  void save(std::string_view key, const StoreValue& value);
  // The value with its stored type, or absent when the key was never saved.
  StoredValue get(std::string_view key) const;
  // Erases every key.
  void clear();
  // Runs `action` so that every save and clear it makes reaches the disk as one commit: a process
  // killed at any instant leaves the store as it was before the action or as it is after it. Saves
  // inside are visible to reads inside at once. A nested call joins the outer one.
  void inOneStep(const std::function<void()>& action);

  // Syncs what every open store has committed to the disk now (the host calls it when the app goes
  // to the background, where its wake-ups may not run).
  static void syncAll();

  // What a probe hears: a commit, just before it reaches the file, or a sync of committed saves.
  enum class Probe { Commit, Sync };
  // Tests only: `probe` hears every commit and sync of every store in the process; empty for none.
  static void setProbe(std::function<void(Probe)> probe);

 private:
  class Db;
  std::unique_ptr<Db> m_db;
};

}  // namespace rt
