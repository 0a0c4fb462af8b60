#pragma once
// An outline: its paint and its width in the shape's units (round joins and caps).
#include "runtime/display/Paint.h"

namespace rt {

struct Stroke {
  Paint paint;
  double width = 1;
  bool operator==(const Stroke&) const = default;
};

}  // namespace rt
