#pragma once
// A clip symbol as the loader compiled it: its linkage name, frame count, box and elements.
#include <string>
#include <vector>

#include "runtime/clip/ClipItem.h"

namespace rt {

struct ClipSymbol {
  std::string name;  // linkage name
  std::string file;  // the file it came from, for trace lines
  int frames = 1;
  // The drawn box in the symbol's own coordinates (its origin is the anchor); 0 x 0 when not given.
  double boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  std::vector<ClipItem> items;  // bottom to top
};

}  // namespace rt
