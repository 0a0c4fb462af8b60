#pragma once
// The mode board's cube of Expert (mode 4), a free mode: face `QX_Btn_Expert`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuButtonBase.h"

class BtnExpert : public MenuButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnExpert(int nCurrent, int nTotalStage)
      : MenuButtonBase(nCurrent, nTotalStage, {"QX_Btn_Expert", EnumBtn::BTN_EXPERT, EnumLocalSave::TOTAL_QUIZ_EXPERT, nullptr}) {}
};
