/*
 * Sets up the shared keypad with BtnNumberMemo keys and the mark-selection event.
 */
#include "item/NumberMemoAll.h"

#include <memory>

#include "button/BtnNumberMemo.h"
#include "event/QXEvent.h"

NumberMemoAll::NumberMemoAll()
    : NumberKeypadBase(QXEvent::QX_MEMO_SELECT_EVENT, [](int nValue) { return std::make_shared<BtnNumberMemo>(nValue); }) {}
