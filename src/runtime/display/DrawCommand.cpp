/*
 * Builds vector draw commands and answers two questions about them: which rectangle they cover and
 * whether a point lies on their paint. The factories set the fields their kind uses, while filled
 * and stroked return changed copies, so calls chain and leave the original as it was. A stroke is
 * centred on the outline, so bounds and contains both reach half its width to either side.
 */
#include "runtime/display/DrawCommand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // A segment of zero length keeps t at 0, so the result is the distance to a; one-point paths
  // rely on this.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool insidePolygon(Point p, const std::vector<Point>& pts) {  // even-odd rule
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // The first test passes only when the edge's ends lie on different sides of p's height, so b.y
    // - a.y cannot be 0 in the division. An end exactly at that height counts as not above.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool insideEllipse(Point p, const Rect& box, double grow) {
  const double rx = box.width / 2 + grow, ry = box.height / 2 + grow;
  // A wide stroke can shrink the inner ellipse away: a box 10 wide with grow -12 gives rx -7.
  // False then means there is no hole.
  if (rx <= 0 || ry <= 0) return false;
  const double nx = (p.x - (box.x + box.width / 2)) / rx, ny = (p.y - (box.y + box.height / 2)) / ry;
  return nx * nx + ny * ny <= 1;
}

bool insideRoundRect(Point p, const Rect& r, double radius) {
  if (!r.contains(p)) return false;
  // A 100 by 40 box asked for radius 30 gets 20, so opposite corners cannot overlap.
  radius = std::min({radius, r.width / 2, r.height / 2});
  if (radius <= 0) return true;
  // Only the corner squares need the circle test.
  const double cx = std::clamp(p.x, r.x + radius, r.right() - radius);
  const double cy = std::clamp(p.y, r.y + radius, r.bottom() - radius);
  return std::hypot(p.x - cx, p.y - cy) <= radius;
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

DrawCommand DrawCommand::rect(const Rect& r, double cornerRadius) {
  DrawCommand c;
  c.kind = Kind::Rect;
  c.box = r;
  c.cornerRadius = std::max(0.0, cornerRadius);
  return c;
}

DrawCommand DrawCommand::ellipse(const Rect& box) {
  DrawCommand c;
  c.kind = Kind::Ellipse;
  c.box = box;
  return c;
}

DrawCommand DrawCommand::circle(Point centre, double radius) {
  return ellipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

DrawCommand DrawCommand::polygon(std::vector<Point> points) {
  DrawCommand c;
  c.kind = Kind::Polygon;
  c.points = std::move(points);
  return c;
}

DrawCommand DrawCommand::polyline(std::vector<Point> points) {
  DrawCommand c;
  c.kind = Kind::Polyline;
  c.points = std::move(points);
  return c;
}

DrawCommand DrawCommand::filled(const Paint& paint) const {
  DrawCommand c = *this;
  c.fill = paint;
  return c;
}

DrawCommand DrawCommand::stroked(const Stroke& s) const {
  DrawCommand c = *this;
  c.stroke = s;
  return c;
}

std::optional<Rect> DrawCommand::bounds() const {
  const bool fills = fill && kind != Kind::Polyline;
  if (!fills && !stroke) return std::nullopt;
  const double half = stroke ? stroke->width / 2 : 0;
  if (kind == Kind::Rect || kind == Kind::Ellipse) return grown(box, half);
  if (points.empty()) return std::nullopt;
  Rect r{points[0].x, points[0].y, 0, 0};
  // Starting from the first point matters: a default Rect would pull (0, 0) into the bounds.
  for (const Point& p : points) r = r.united({p.x, p.y, 0, 0});
  return grown(r, half);
}

bool DrawCommand::contains(Point p) const {
  const double half = stroke ? stroke->width / 2 : 0;
  switch (kind) {
    case Kind::Rect:
      if (fill && insideRoundRect(p, box, cornerRadius)) return true;
      // The stroke is a ring between two outlines. With width 10 on a square-cornered box, the
      // outer one has radius 5 and the inner one -5, which counts as square.
      return stroke && insideRoundRect(p, grown(box, half), cornerRadius + half) &&
             !insideRoundRect(p, grown(box, -half), cornerRadius - half);
    case Kind::Ellipse:
      if (fill && insideEllipse(p, box, 0)) return true;
      return stroke && insideEllipse(p, box, half) && !insideEllipse(p, box, -half);
    case Kind::Polygon:
    case Kind::Polyline: {
      if (points.empty()) return false;
      if (fill && kind == Kind::Polygon && insidePolygon(p, points)) return true;
      if (!stroke) return false;
      const std::size_t n = points.size();
      // Four points make four segments when closed and three when open; the modulo below leads the
      // closing one back to point 0.
      const std::size_t segments = kind == Kind::Polygon ? n : n - 1;
      // A one-point polyline has no segments, so it is tested here as a round dot.
      if (n == 1) return segmentDistance(p, points[0], points[0]) <= half;
      for (std::size_t i = 0; i < segments; ++i) {
        if (segmentDistance(p, points[i], points[(i + 1) % n]) <= half) return true;
      }
      return false;
    }
  }
  return false;
}

}  // namespace rt
