#pragma once
// The Easy board (mode 1): two columns by two rows.
#include "ui/mode/ModeRectangle.h"

class ModeEasy : public ModeRectangle {
 public:
  ModeEasy();
};
