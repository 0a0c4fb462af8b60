#pragma once
// The mode board's tournament cube: its drawn face `QX_Btn_Tournament` made a kit button, showing
// the device language's caption; no number, badge or lock. Its owner listens for its taps.
#include "base/KyClipButton.h"

class BtnTournament : public KyClipButton {
 public:
  BtnTournament();
};
