#pragma once
// The digit keypad: a tap asks for its digit to be entered into the selected cell ("QX_NUMBER_SELECT_EVENT").
#include "item/NumberKeypadBase.h"

class NumberSelectAll : public NumberKeypadBase {
 public:
  NumberSelectAll();
};
