/*
 * Keeps draw commands in order and combines their answers: the bounds are the union of theirs, and
 * a point hits when one command contains it.
 */
#include "runtime/display/Shape.h"

#include <algorithm>

namespace rt {

void Shape::add(DrawCommand command) {
  commands_.push_back(std::move(command));
  invalidate();
}

void Shape::line(Point a, Point b, const Stroke& stroke) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    // The match is exact and looks at the last command alone: (0,0)-(5,5) then (5,5)-(9,5) in an
    // equal stroke gives one polyline of three points.
    if (last.kind == DrawCommand::Kind::Polyline && !last.fill && last.stroke == stroke && !last.points.empty() &&
        last.points.back() == a) {
      last.points.push_back(b);
      invalidate();
      return;
    }
  }
  add(DrawCommand::polyline({a, b}).stroked(stroke));
}

void Shape::clear() {
  if (commands_.empty()) return;
  commands_.clear();
  invalidate();
}

std::optional<Rect> Shape::contentBounds() const {
  std::optional<Rect> acc;
  for (const DrawCommand& c : commands_) {
    // A command that paints nothing has no bounds and is skipped.
    if (auto r = c.bounds()) acc = acc ? acc->united(*r) : *r;
  }
  return acc;
}

bool Shape::hitContent(Point p) const {
  return std::any_of(commands_.begin(), commands_.end(), [&](const DrawCommand& c) { return c.contains(p); });
}

}  // namespace rt
