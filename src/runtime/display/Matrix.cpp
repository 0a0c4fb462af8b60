/*
 * Composes, multiplies and inverts affine transforms and maps rectangles through them. The
 * right-hand factor of a product acts first.
 */
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Matrix Matrix::compose(double x, double y, double sx, double sy, double degrees) {
  double cs = 1, sn = 0;
  if (degrees != 0) {
    const double r = degrees * std::numbers::pi / 180.0;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  // At 90 degrees and unit scale (1, 0) goes to about (0, 1), clockwise as y grows downwards.
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
          b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted(bool* ok) const {
  const double det = a * d - b * c;
  // A NaN or infinite determinant is refused too, as the divisions below would give no usable
  // transform.
  if (det == 0 || !std::isfinite(det)) {
    if (ok) *ok = false;
    return {};
  }
  if (ok) *ok = true;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::apply(const Rect& r) const {
  const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
  // Rotation can make any corner the extreme: {0, 0, 10, 20} turned 90 degrees becomes about {-20,
  // 0, 20, 10}.
  double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rt = std::max(rt, q.x);
    bt = std::max(bt, q.y);
  }
  return {l, t, rt - l, bt - t};
}

}  // namespace rt
