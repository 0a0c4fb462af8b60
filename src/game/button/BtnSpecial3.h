#pragma once
// The mode board's cube of Special 3 (mode 11), a mode bought with coins: face `QX_Btn_Special3`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnSpecial3 : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnSpecial3(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Special3", EnumBtn::BTN_SPECIAL3, EnumLocalSave::TOTAL_QUIZ_SPECIAL3, EnumLocalSave::UNLOCK_SPECIAL3}) {}
};
