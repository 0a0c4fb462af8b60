/*
 * Reads and writes one stored flag per key through LocalSaver; a stored value that is no boolean
 * reads false and stays unchanged.
 */
#include "handler/MuteSetting.h"

#include <variant>

#include "orvenda/util/LocalSaver.h"

bool MuteSetting::fnRead(const char* key) {
  const rt::StoredValue stored = LocalSaver::instance().getValue(key);
  if (!stored) {
    fnSave(key, false);
    return false;
  }
  const bool* muted = std::get_if<bool>(&*stored);
  return muted && *muted;
}

void MuteSetting::fnSave(const char* key, bool muted) { LocalSaver::instance().save(key, muted); }
