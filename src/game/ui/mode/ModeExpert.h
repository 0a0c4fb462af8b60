#pragma once
// The Expert board (mode 4): three columns by three rows, as the Hell board.
#include "ui/mode/ModeRectangle.h"

class ModeExpert : public ModeRectangle {
 public:
  ModeExpert();
};
