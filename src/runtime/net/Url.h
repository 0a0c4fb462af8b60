#pragma once
// Address pieces built from data.
#include <string>
#include <string_view>

namespace rt {

class Url {
 public:
  Url() = delete;

  // The text as one path segment: every byte but A-Z a-z 0-9 - _ ~ becomes %XX (the dot too, so
  // "." and ".." stay data), and a member id or a word from a reply can neither add or climb
  // segments nor start a query or fragment.
  static std::string encodeSegment(std::string_view text);
};

}  // namespace rt
