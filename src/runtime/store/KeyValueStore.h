#pragma once
// A persistent key-value store in one SQLite file. Every save is committed before it returns, so a
// process killed at any moment loses no save it had finished. The file is a write-ahead log whose
// commits reach the disk in a sync by a wake-up on the scheduler, due so that a commit waits at most
// a second for its sync, the sync itself included (five seconds when every save waiting for it may
// wait): a power cut loses at most that much and never damages the store. Values keep their type. A
// save of the value a key already holds writes nothing. A commit the disk refuses (a full disk, say)
// keeps its saves in memory, where reads find them, and they are written with the next commit that
// succeeds.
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

  // How soon a save must reach the disk: within a second, or, for a value a power cut may take back
  // a few seconds (a clock's count), within five seconds when nothing more urgent waits with it.
  enum class Sync { Soon, MayWait };

  // Stores the value, replacing any earlier value of any type. Keys are case-sensitive.
  void save(std::string_view key, const StoreValue& value, Sync sync = Sync::Soon);
  // The value with its stored type, or absent when the key was never saved.
  StoredValue get(std::string_view key) const;
  // Erases every key.
  void clear();
  // Runs `action` so that every save and clear it makes reaches the disk as one commit: a process
  // killed at any instant leaves the store as it was before the action or as it is after it. Saves
  // inside are visible to reads inside at once. A nested call joins the outer one.
  void inOneStep(const std::function<void()>& action);

  // Syncs what every open store has committed to the disk now, after one more try at writing the
  // saves a failed commit kept in memory (the host calls it when the app goes to the background,
  // where its wake-ups may not run).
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
