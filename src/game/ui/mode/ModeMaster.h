#pragma once
// The Master board (mode 5): four columns by three rows, as the Inferno board.
#include "ui/mode/ModeRectangle.h"

class ModeMaster : public ModeRectangle {
 public:
  ModeMaster();
};
