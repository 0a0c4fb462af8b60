#pragma once
// The properties of a display node a tween may move, each left out unless given:
// Tween::to(node, 1, {.y = 800, .alpha = 1}, "easeOutElastic", done).
#include <optional>

namespace rt {

struct NodeTweenVars {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  std::optional<double> alpha;
};

}  // namespace rt
