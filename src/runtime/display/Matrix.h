#pragma once
// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#include "runtime/display/Point.h"
#include "runtime/display/Rect.h"

namespace rt {

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation by (x, y) of a rotation by `degrees` of a scaling by (sx, sy).
  static Matrix compose(double x, double y, double sx, double sy, double degrees);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform after `inner`: (outer * inner).apply(p) == outer.apply(inner.apply(p)).
  Matrix operator*(const Matrix& inner) const;
  // The inverse. A transform that flattens everything (a scale of 0) has none: the identity comes
  // back and *ok is set false.
  Matrix inverted(bool* ok = nullptr) const;
  // The bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace rt
