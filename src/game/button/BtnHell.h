#pragma once
// The mode board's cube of Hell (mode 7), a mode bought with coins: face `QX_Btn_Hell`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuLockButtonBase.h"

class BtnHell : public MenuLockButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnHell(int nCurrent, int nTotalStage)
      : MenuLockButtonBase(nCurrent, nTotalStage, {"QX_Btn_Hell", EnumBtn::BTN_HELL, EnumLocalSave::TOTAL_QUIZ_HELL, EnumLocalSave::UNLOCK_HELL}) {}
};
