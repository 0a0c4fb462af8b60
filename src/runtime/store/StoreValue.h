#pragma once
// A stored value keeps its type: a truth value, a whole number or a text. Absent (never saved) is an
// empty StoredValue, distinct from every value.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace rt {

using StoreValue = std::variant<bool, std::int64_t, std::string>;
using StoredValue = std::optional<StoreValue>;

// A stored number may have been written as a whole number or as its decimal text ("200"); both read
// as the number. Anything else (absent, a truth value, other text) gives none.
std::optional<std::int64_t> storedNumber(const StoredValue& value);

}  // namespace rt
