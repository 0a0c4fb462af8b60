#pragma once
// The mode board's cube of Special 2 (mode 10), a mode bought with coins: face `QX_Btn_Special2`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnSpecial2 : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnSpecial2(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Special2", EnumBtn::BTN_SPECIAL2, EnumLocalSave::TOTAL_QUIZ_SPECIAL2, EnumLocalSave::UNLOCK_SPECIAL2}) {}
};
