#pragma once
// The Normal board (mode 2): three columns by two rows.
#include "ui/mode/ModeRectangle.h"

class ModeNormal : public ModeRectangle {
 public:
  ModeNormal();
};
