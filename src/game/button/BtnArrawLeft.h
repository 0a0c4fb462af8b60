#pragma once
// The stage lobby's previous-page arrow: the drawn arrow `QX_Arraw_Left` made a kit button. Its
// owner listens for its taps.
#include "base/KyClipButton.h"

class BtnArrawLeft : public KyClipButton {
 public:
  BtnArrawLeft() : KyClipButton("QX_Arraw_Left") {}
};
