#pragma once
// The Inferno board (mode 8): four columns by three rows.
#include "ui/mode/ModeRectangle.h"

class ModeInferno : public ModeRectangle {
 public:
  ModeInferno();
};
