#pragma once
// The mode board's cube of Special 1 (mode 9), a mode bought with coins: face `QX_Btn_Special1`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnSpecial1 : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnSpecial1(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Special1", EnumBtn::BTN_SPECIAL1, EnumLocalSave::TOTAL_QUIZ_SPECIAL1, EnumLocalSave::UNLOCK_SPECIAL1}) {}
};
