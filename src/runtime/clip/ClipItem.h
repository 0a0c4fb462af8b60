#pragma once
// One element of a clip symbol as the loader compiled it: shapes, a text field, another symbol placed
// inside, or a group of elements; with its name, the frames it shows on and its placement.
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip/ClipText.h"
#include "runtime/display/DrawCommand.h"

namespace rt {

struct ClipSymbol;

struct ClipItem {
  enum class Kind { Shape, Text, Use, Group };

  Kind kind = Kind::Shape;
  std::string name;                        // a named child; "" for none
  std::vector<std::pair<int, int>> on;     // frame ranges it shows on; empty: every frame
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;

  std::vector<DrawCommand> drawing;        // Shape, in the element's own space
  ClipText text;                           // Text
  std::string symbol;                      // Use: the linkage name placed here
  int frame = 0;                           // Use: the frame it stops on; 0 keeps its first
  const ClipSymbol* target = nullptr;      // Use: the symbol, once the library has linked it
  std::vector<ClipItem> children;          // Group

  bool everyFrame() const { return on.empty(); }
  bool showsOn(int frameNumber) const {
    if (on.empty()) return true;
    for (const auto& [first, last] : on)
      if (frameNumber >= first && frameNumber <= last) return true;
    return false;
  }
};

}  // namespace rt
