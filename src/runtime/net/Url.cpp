/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "runtime/net/Url.h"

namespace rt {

std::string Url::encodeSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                            b == '_' || b == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // High four bits first: '/' is 0x2F and gives %2F.
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace rt
