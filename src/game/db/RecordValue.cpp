/*
 * Turns whatever the local store holds under a key into an int, and writes ints back as whole
 * numbers. A read goes from the saver through toInt, which takes the number the runtime finds in
 * the value or, failing that, the sign of a long digit string. Nothing is cached here, so each
 * read asks the saver again.
 */
#include "db/RecordValue.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "orvenda/util/LocalSaver.h"
#include "runtime/trace/Trace.h"

namespace {
constexpr std::int64_t kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kMax = std::numeric_limits<int>::max();

// Decimal text too long for any whole number: its sign's end of the range.
std::optional<std::int64_t> beyondRange(const rt::StoredValue& value) {
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!text || text->empty()) return std::nullopt;
  const bool negative = text->front() == '-';
  const std::size_t first = (negative || text->front() == '+') ? 1 : 0;
  // A lone sign has no digits and counts as no number.
  if (first == text->size()) return std::nullopt;
  for (std::size_t i = first; i < text->size(); ++i)
    if ((*text)[i] < '0' || (*text)[i] > '9') return std::nullopt;
  return negative ? kMin : kMax;
}

int toInt(std::string_view key, const rt::StoredValue& value) {
  const auto n = rt::storedNumber(value);
  // A stored 3000000000 becomes 2147483647; only a value without a usable number goes on to
  // beyondRange.
  const auto capped = n ? std::clamp(*n, kMin, kMax) : beyondRange(value);
  if (!capped) {
    rt::tracef("RecordValue: ", key, " holds no number; read as 0");
    return 0;
  }
  // An empty n also differs from capped, so overlong digit text is traced as well as a clamped
  // number.
  if (n != capped) rt::tracef("RecordValue: ", key, " holds a number beyond the range of a record; read as ", *capped);
  return static_cast<int>(*capped);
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
