#pragma once
// The Hell board (mode 7): three columns by three rows.
#include "ui/mode/ModeRectangle.h"

class ModeHell : public ModeRectangle {
 public:
  ModeHell();
};
