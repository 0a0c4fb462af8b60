#pragma once
// The mode board's cube of Normal (mode 2), a free mode: face `QX_Btn_Normal`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuButtonBase.h"

class BtnNormal : public MenuButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnNormal(int nCurrent, int nTotalStage)
      : MenuButtonBase(nCurrent, nTotalStage, {"QX_Btn_Normal", EnumBtn::BTN_NORMAL, EnumLocalSave::TOTAL_QUIZ_NORMAL, nullptr}) {}
};
