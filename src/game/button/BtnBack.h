#pragma once
// The back arrow of every top bar: the drawn button `QX_Btn_Back` with the four button frames. The
// bar that holds it listens for its taps.
#include "base/KyClipButton.h"

class BtnBack : public KyClipButton {
 public:
  BtnBack() : KyClipButton("QX_Btn_Back") {}
};
