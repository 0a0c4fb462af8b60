#pragma once
// The mode board's cube of Master (mode 5), a free mode: face `QX_Btn_Master`.
#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "base/MenuButtonBase.h"

class BtnMaster : public MenuButtonBase {
 public:
  // nCurrent: the mode's stage record capped at its stage count; nTotalStage: its stage count.
  BtnMaster(int nCurrent, int nTotalStage)
      : MenuButtonBase(nCurrent, nTotalStage, {"QX_Btn_Master", EnumBtn::BTN_MASTER, EnumLocalSave::TOTAL_QUIZ_MASTER, nullptr}) {}
};
