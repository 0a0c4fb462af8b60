#pragma once
// A key of the pencil-mark keypad: QX_Number_Memo_1 to QX_Number_Memo_9.
#include "button/BtnNumberBase.h"

class BtnNumberMemo : public BtnNumberBase {
 public:
  explicit BtnNumberMemo(int nValue) : BtnNumberBase("QX_Number_Memo_", nValue) {}
};
