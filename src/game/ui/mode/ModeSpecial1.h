#pragma once
// The Special 1 board (mode 9): a cross of five cells, one row crossed by one column at cell 2.
#include "ui/mode/BoardShape.h"
#include "ui/mode/ModeShapeBase.h"

class ModeSpecial1 : public ModeShapeBase {
 public:
  ModeSpecial1();

  // Where its pieces stand.
  static const BoardShape& fnShape();
};
