#pragma once
// An axis-aligned rectangle: left, top, width and height.
#include <algorithm>

#include "runtime/display/Point.h"

namespace rt {

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  // The smallest rectangle holding both.
  Rect united(const Rect& o) const {
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace rt
