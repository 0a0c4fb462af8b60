#pragma once
// The mode board's cube of Hard (mode 3), a free mode: face `QX_Btn_Hard`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuButtonBase.h"

class BtnHard : public MenuButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnHard(int nCurrent, int nTotalStage)
      : MenuButtonBase(nCurrent, nTotalStage, {"QX_Btn_Hard", EnumBtn::BTN_HARD, EnumLocalSave::TOTAL_QUIZ_HARD, nullptr}) {}
};
