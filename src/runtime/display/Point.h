#pragma once
// A position in some node's coordinate space.

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

}  // namespace rt
