/*
 * Decodes UTF-8 one code point at a time: next() does the checking and always moves forward,
 * utf16Length() counts on top of it, and popBack() works on the raw bytes alone.
 */
#include "runtime/display/Utf8.h"

namespace rt {

char32_t Utf8::next(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  std::size_t len = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + len > s.size()) {
    ++pos;
    return 0xFFFD;
  }
  // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are no characters either.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // The lead byte alone cannot reveal an overlong form: C0 80 decodes to 0, below the 0x80 that
  // two bytes must reach.
  if (c < kLeast[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += len;
  return c;
}

std::size_t Utf8::utf16Length(std::string_view s) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < s.size();) units += next(s, pos) > 0xFFFF ? 2 : 1;
  return units;
}

void Utf8::popBack(std::string& s) {
  if (s.empty()) return;
  // Steps back over continuation bytes to the lead byte, at most three of them, so a broken run
  // loses no more than four bytes.
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
  s.erase(i);
}

bool Utf8::isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace rt
