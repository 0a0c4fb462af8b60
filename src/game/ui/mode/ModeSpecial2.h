#pragma once
// The Special 2 board (mode 10): an H of eight cells, a row of four crossed by two columns of three at its ends.
#include "ui/mode/BoardShape.h"
#include "ui/mode/ModeShapeBase.h"

class ModeSpecial2 : public ModeShapeBase {
 public:
  ModeSpecial2();

  // Where its pieces stand.
  static const BoardShape& fnShape();
};
