/*
 * Reads a number from either of its stored forms, giving none for anything else.
 */
#include "runtime/store/StoreValue.h"

#include <charconv>

namespace rt {

std::optional<std::int64_t> storedNumber(const StoredValue& value) {
  if (!value) return std::nullopt;
  if (const auto* n = std::get_if<std::int64_t>(&*value)) return *n;
  if (const auto* s = std::get_if<std::string>(&*value)) {
    const char* first = s->data();
    const char* last = first + s->size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // The whole text must be digits after its sign: "200" gives 200, while "200x" stops early and
    // gives none.
    if (ec == std::errc() && end == last && first != last) return n;
  }
  return std::nullopt;
}

}  // namespace rt
