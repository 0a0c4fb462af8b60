#include "ui/mode/ModeSpecial2.h"

ModeSpecial2::ModeSpecial2() : ModeShapeBase(fnShape(), *EquationTable::fnForMode(10)) {}

const BoardShape& ModeSpecial2::fnShape() {
  // Cells 0 and 6 above and below cell 2, cells 1 and 7 above and below cell 5, cells 2 to 5 the row.
  static const BoardShape shape(80, 300,
                                {{0, 0}, {6, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 2}, {0, 4}, {6, 4}},  // cells
                                {{0, 1}, {6, 1}, {1, 2}, {3, 2}, {5, 2}, {0, 3}, {6, 3}},          // slots
                                {{5, {7, 2}}, {6, {0, 5}}, {6, {6, 5}}},  // the row, left and right columns
                                {{8, 2}, {0, 6}, {6, 6}});               // answers
  return shape;
}
