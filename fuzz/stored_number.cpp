// Fuzzes the readers of numbers that come back from the store or a quiz text: the stored-number
// reader and the whole-number text reader. Neither may crash; a number one of them accepts must
// print back to a text it accepts again with the same value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/NumericText.h"
#include "runtime/store/StoreValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto n = rt::storedNumber(rt::StoreValue{text})) {
    if (rt::storedNumber(rt::StoreValue{std::to_string(*n)}) != n) __builtin_trap();
  }
  if (const auto n = NumericText::fnToInt(text)) {
    if (NumericText::fnToInt(std::to_string(*n)) != n) __builtin_trap();
  }
  return 0;
}
