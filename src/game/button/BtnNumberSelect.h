#pragma once
// A key of the digit keypad: QX_Number_Select_1 to QX_Number_Select_9.
#include "button/BtnNumberBase.h"

class BtnNumberSelect : public BtnNumberBase {
 public:
  explicit BtnNumberSelect(int nValue) : BtnNumberBase("QX_Number_Select_", nValue) {}
};
