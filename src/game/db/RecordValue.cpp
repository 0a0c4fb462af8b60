#include "db/RecordValue.h"

#include <cstdint>
#include <limits>

#include "orvenda/util/LocalSaver.h"
#include "runtime/trace/Trace.h"

namespace {
int toInt(std::string_view key, const rt::StoredValue& value) {
  const auto n = rt::storedNumber(value);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
    rt::tracef("RecordValue: ", key, " holds no number; read as 0");
    return 0;
  }
  return static_cast<int>(*n);
}
}  // namespace

int RecordValue::fnReadOrCreate(std::string_view key, const rt::StoreValue& first) {
  LocalSaver& saver = LocalSaver::instance();
  rt::StoredValue stored = saver.getValue(key);
  if (!stored) {
    saver.save(key, first);
    stored = first;
  }
  return toInt(key, stored);
}

void RecordValue::fnStore(std::string_view key, int value) {
  LocalSaver::instance().save(key, static_cast<std::int64_t>(value));
}
