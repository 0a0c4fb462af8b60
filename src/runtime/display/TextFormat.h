#pragma once
// How a text field's text looks: font family, size, colour, weight and alignment in its box.
#include <cstdint>
#include <string>

namespace rt {

struct TextFormat {
  enum class Align { Left, Center, Right };

  std::string font;  // family name as registered with the fonts; empty for the default face
  double size = 12;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  bool bold = false;
  Align align = Align::Left;
  bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
