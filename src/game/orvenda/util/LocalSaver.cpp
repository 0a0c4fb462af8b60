/*
 * Wraps one key-value store file, opened when instance() is first called; each method passes its
 * arguments straight to the store, which does the syncing and the grouping of saves.
 */
#include "orvenda/util/LocalSaver.h"

#include "runtime/store/DataDirectory.h"

LocalSaver& LocalSaver::instance() {
  static LocalSaver saver;
  return saver;
}

LocalSaver::LocalSaver() : m_store(rt::dataDirectory() / "LocalSave.sqlite") {}

void LocalSaver::save(std::string_view key, const rt::StoreValue& value, rt::KeyValueStore::Sync sync) {
  m_store.save(key, value, sync);
}

rt::StoredValue LocalSaver::getValue(std::string_view key) const { return m_store.get(key); }

void LocalSaver::clear() { m_store.clear(); }

void LocalSaver::inOneStep(const std::function<void()>& action) { m_store.inOneStep(action); }
