#include "event/KyBasicEvent.h"

#include <utility>

KyBasicEvent::KyBasicEvent(std::string type, std::string detail, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), m_strDetail(std::move(detail)) {}
