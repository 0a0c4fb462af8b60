#pragma once
// The Hard board (mode 3): four columns by two rows.
#include "ui/mode/ModeRectangle.h"

class ModeHard : public ModeRectangle {
 public:
  ModeHard();
};
