#pragma once
// The foot bar's button that deletes the selected cell's entry; the bar listens for its taps.
#include "base/KyClipButton.h"

class BtnDel : public KyClipButton {
 public:
  BtnDel() : KyClipButton("QX_Btn_Del") {}
};
