#pragma once
// The foot bar's button that switches the foot bar to pencil marks; the bar listens for its taps.
#include "base/KyClipButton.h"

class BtnMemo : public KyClipButton {
 public:
  BtnMemo() : KyClipButton("QX_Btn_Memo") {}
};
