/*
 * Passes type and flags to rt::Event, keeps the detail itself, and broadcasts through the shared
 * common dispatcher.
 */
#include "event/KyBasicEvent.h"

#include <utility>

#include "event/KyCommonEventDispatcher.h"

KyBasicEvent::KyBasicEvent(std::string type, std::string detail, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), m_strDetail(std::move(detail)) {}

void KyBasicEvent::fnBroadcast() { KyCommonEventDispatcher::instance().dispatchEvent(*this); }
