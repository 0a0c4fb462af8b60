#pragma once
// The mode board's cube of Inferno (mode 8), a mode bought with coins: face `QX_Btn_Inferno`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnInferno : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnInferno(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Inferno", EnumBtn::BTN_INFERNO, EnumLocalSave::TOTAL_QUIZ_INFERNO, EnumLocalSave::UNLOCK_INFERNO}) {}
};
