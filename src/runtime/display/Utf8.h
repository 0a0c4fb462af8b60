#pragma once
// The few UTF-8 steps text fields need: walking code points and counting 16-bit units.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

class Utf8 {
 public:
  // The code point at `pos`, moving `pos` past it; a broken sequence (an overlong form or a surrogate
  // too) reads as U+FFFD, one byte long.
  static char32_t next(std::string_view text, std::size_t& pos);
  // How many UTF-16 units the text takes (what a length limit of a text field counts).
  static std::size_t utf16Length(std::string_view text);
  // Drops the last code point.
  static void popBack(std::string& text);
  // Whether the code point is a Chinese, Japanese or Korean character (a line may break around it).
  static bool isWide(char32_t c);
};

}  // namespace rt
