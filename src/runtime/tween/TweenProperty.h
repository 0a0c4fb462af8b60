#pragma once
// One float property a tween moves: its name within the target, how to read and write it, and
// the value it ends at. The getter gives the start value when the tween starts.
#include <functional>
#include <string>

namespace rt {

struct TweenProperty {
  std::string name;
  std::function<double()> get;
  std::function<void(double)> set;
  double end = 0;
};

}  // namespace rt
