/*
 * Gives the base an empty detail, so listeners must tell notices apart by type.
 */
#include "event/KyButtonStateEvent.h"

#include <utility>

KyButtonStateEvent::KyButtonStateEvent(std::string type, bool bubbles, bool cancelable)
    : KyBasicEvent(std::move(type), "", bubbles, cancelable) {}
