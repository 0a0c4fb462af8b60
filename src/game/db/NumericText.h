#pragma once
// Reads a whole number written as text, the way stored totals and quiz texts write them.
#include <optional>
#include <string_view>

class NumericText {
 public:
  // Decimal digits with an optional sign; blanks, tabs and line breaks around them are ignored.
  // Anything else (empty, other characters, beyond the range of int) is no number.
  static std::optional<int> fnToInt(std::string_view text);

  NumericText() = delete;
};
