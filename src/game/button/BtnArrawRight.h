#pragma once
// The stage lobby's next-page arrow: the drawn arrow `QX_Arraw_Right` made a kit button. Its owner
// listens for its taps.
#include "base/KyClipButton.h"

class BtnArrawRight : public KyClipButton {
 public:
  BtnArrawRight() : KyClipButton("QX_Arraw_Right") {}
};
