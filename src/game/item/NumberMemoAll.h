#pragma once
// The pencil-mark keypad: a tap asks for its digit to be marked in the selected cell ("QX_MEMO_SELECT_EVENT").
#include "item/NumberKeypadBase.h"

class NumberMemoAll : public NumberKeypadBase {
 public:
  NumberMemoAll();
};
