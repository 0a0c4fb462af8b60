#pragma once
// The Special 3 board (mode 11): a hash of eight cells, a row of four crossed by two columns of three through its middle cells, the column ends joined by operators of no equation.
#include "ui/mode/BoardShape.h"
#include "ui/mode/ModeShapeBase.h"

class ModeSpecial3 : public ModeShapeBase {
 public:
  ModeSpecial3();

  // Where its pieces stand.
  static const BoardShape& fnShape();
};
