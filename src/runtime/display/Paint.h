#pragma once
// What a fill or a stroke is painted with: a colour and opacity, or a linear gradient.
#include <cstdint>
#include <optional>

#include "runtime/display/LinearGradient.h"

namespace rt {

struct Paint {
  std::uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1;
  std::optional<LinearGradient> gradient;  // when set, it paints instead of the colour
  bool operator==(const Paint&) const = default;
};

}  // namespace rt
