#pragma once
// The Very Easy board (mode 6): two columns by two rows, as the Easy board.
#include "ui/mode/ModeRectangle.h"

class ModeVeryEasy : public ModeRectangle {
 public:
  ModeVeryEasy();
};
