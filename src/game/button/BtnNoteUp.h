#pragma once
// The foot bar's button that opens the scratch pad; the bar listens for its taps.
#include "base/KyClipButton.h"

class BtnNoteUp : public KyClipButton {
 public:
  BtnNoteUp() : KyClipButton("QX_Btn_Note_Up") {}
};
