#pragma once
// The mode board's cube of Very Easy (mode 6), a mode bought with coins: face `QX_Btn_Very_Easy`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnVeryEasy : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnVeryEasy(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Very_Easy", EnumBtn::BTN_VERY_EASY, EnumLocalSave::TOTAL_QUIZ_VERY_EASY, EnumLocalSave::UNLOCK_VERY_EASY}) {}
};
