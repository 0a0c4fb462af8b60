#pragma once
// A linear colour ramp from one point to another (in the shape's space), with colour stops.
#include <cstdint>
#include <vector>

#include "runtime/display/Point.h"

namespace rt {

struct LinearGradient {
  struct Stop {
    double offset = 0;  // 0 at `from` to 1 at `to`
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    bool operator==(const Stop&) const = default;
  };
  Point from;
  Point to;
  std::vector<Stop> stops;
  bool operator==(const LinearGradient&) const = default;
};

}  // namespace rt
