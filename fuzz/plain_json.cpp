// Fuzzes the plain JSON reader against the JSON library. A text the plain reader reads must be one
// the library reads too, with the same events in the same order; a text the library refuses must
// never pass as read. The quiz sets rely on this to take the plain reader's records as final.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "db/PlainJsonReader.h"
#include "support/JsonEventLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  JsonEventLog plain;
  if (PlainJsonReader::fnRead(text, plain) != PlainJsonReader::Outcome::Read) return 0;
  JsonEventLog library;
  if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &library)) __builtin_trap();
  if (plain.events != library.events) __builtin_trap();
  return 0;
}
