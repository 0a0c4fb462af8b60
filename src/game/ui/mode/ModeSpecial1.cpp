#include "ui/mode/ModeSpecial1.h"

ModeSpecial1::ModeSpecial1() : ModeShapeBase(fnShape(), *EquationTable::fnForMode(9)) {}

const BoardShape& ModeSpecial1::fnShape() {
  // Cell 0 above cell 2, cells 1 to 3 the row, cell 4 below; both equals glyphs are drawn with code 5.
  static const BoardShape shape(150, 300,
                                {{2, 0}, {0, 2}, {2, 2}, {4, 2}, {2, 4}},  // cells
                                {{2, 1}, {1, 2}, {3, 2}, {2, 3}},          // slots
                                {{5, {5, 2}}, {5, {2, 5}}},                // the row, the column
                                {{6, 2}, {2, 6}});                         // answers
  return shape;
}
