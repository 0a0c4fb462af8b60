#pragma once
// A node that draws a list of vector commands (rectangles, ellipses, polygons, lines) in order.
// It is never a pointer target itself: a hit on it goes to its container.
#include <vector>

#include "runtime/display/DrawCommand.h"
#include "runtime/display/Node.h"

namespace rt {

class Shape : public Node {
 public:
  Shape() = default;
  explicit Shape(std::vector<DrawCommand> commands) : commands_(std::move(commands)) {}

  void add(DrawCommand command);
  // A straight stroke from a to b; one that starts where the last line ended, in the same stroke,
  // continues that line (a finger's scribble stays one path).
  void line(Point a, Point b, const Stroke& stroke);
  // Erases every command.
  void clear();
  const std::vector<DrawCommand>& commands() const { return commands_; }

  std::optional<Rect> contentBounds() const override;
  bool hitContent(Point local) const override;
  bool interactive() const override { return false; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace rt
