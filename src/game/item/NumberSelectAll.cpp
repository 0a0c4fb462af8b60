/*
 * Sets up the shared keypad with BtnNumberSelect keys and the digit-selection event.
 */
#include "item/NumberSelectAll.h"

#include <memory>

#include "button/BtnNumberSelect.h"
#include "event/QXEvent.h"

NumberSelectAll::NumberSelectAll()
    : NumberKeypadBase(QXEvent::QX_NUMBER_SELECT_EVENT, [](int nValue) { return std::make_shared<BtnNumberSelect>(nValue); }) {}
