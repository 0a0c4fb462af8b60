#pragma once
// The foot bar's button that switches the foot bar back to digits; the bar listens for its taps.
#include "base/KyClipButton.h"

class BtnMemo2 : public KyClipButton {
 public:
  BtnMemo2() : KyClipButton("QX_Btn_Memo2") {}
};
