#include "ui/mode/ModeSpecial3.h"

ModeSpecial3::ModeSpecial3() : ModeShapeBase(fnShape(), *EquationTable::fnForMode(11)) {}

const BoardShape& ModeSpecial3::fnShape() {
  // Cells 0 and 1 top the columns, 2 to 5 the row, 6 and 7 foot the columns; slots 0 and 8 join the
  // column tops and the column feet.
  static const BoardShape shape(80, 300,
                                {{2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 2}, {2, 4}, {4, 4}},  // cells
                                {{3, 0}, {2, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2}, {2, 3}, {4, 3}, {3, 4}},  // slots
                                {{5, {7, 2}}, {6, {2, 5}}, {6, {4, 5}}},  // the row, left and right columns
                                {{8, 2}, {2, 6}, {4, 6}});               // answers
  return shape;
}
