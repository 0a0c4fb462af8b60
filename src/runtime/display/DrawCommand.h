#pragma once
// One drawing of a Shape: a (rounded) rectangle, an ellipse, a polygon or an open polyline, filled
// and/or stroked. Built as DrawCommand::rect({0, 0, 900, 1280}).filled({0x000000}).
#include <optional>
#include <vector>

#include "runtime/display/Paint.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rect.h"
#include "runtime/display/Stroke.h"

namespace rt {

struct DrawCommand {
  enum class Kind { Rect, Ellipse, Polygon, Polyline };

  static DrawCommand rect(const Rect& r, double cornerRadius = 0);
  static DrawCommand ellipse(const Rect& box);
  static DrawCommand circle(Point centre, double radius);
  static DrawCommand polygon(std::vector<Point> points);   // closed
  static DrawCommand polyline(std::vector<Point> points);  // open; only a stroke shows
  DrawCommand filled(const Paint& paint) const;
  DrawCommand stroked(const Stroke& stroke) const;

  // What the command covers in the shape's space, stroke included; none for nothing painted.
  std::optional<Rect> bounds() const;
  // Whether the point lies on what the command paints (inside the fill or on the stroke).
  bool contains(Point p) const;

  Kind kind = Kind::Rect;
  Rect box;                 // Rect and Ellipse
  double cornerRadius = 0;  // Rect
  std::vector<Point> points;  // Polygon and Polyline
  std::optional<Paint> fill;
  std::optional<Stroke> stroke;
  bool operator==(const DrawCommand&) const = default;
};

}  // namespace rt
