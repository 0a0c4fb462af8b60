#pragma once
// The foot bar's button that closes the scratch pad; the bar listens for its taps.
#include "base/KyClipButton.h"

class BtnNoteDown : public KyClipButton {
 public:
  BtnNoteDown() : KyClipButton("QX_Btn_Note_Down") {}
};
