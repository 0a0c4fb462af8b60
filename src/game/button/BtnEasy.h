#pragma once
// The mode board's cube of Easy (mode 1), a free mode: face `QX_Btn_Easy`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuButtonBase.h"

class BtnEasy : public MenuButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnEasy(int nCurrent, int nTotalStage)
      : MenuButtonBase(nCurrent, nTotalStage, {"QX_Btn_Easy", EnumBtn::BTN_EASY, EnumLocalSave::TOTAL_QUIZ_EASY, nullptr}) {}
};
