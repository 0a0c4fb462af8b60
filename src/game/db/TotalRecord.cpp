/*
 * Keeps a running total in the store and announces each change. A change reads, adds, stores and
 * then triggers, so a listener that reads the total finds the new one.
 */
#include "db/TotalRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "db/RecordValue.h"
#include "event/QXEvent.h"
#include "orvenda/util/EventManager.h"

TotalRecord::TotalRecord(const char* key, const char* changeEvent, int first)
    : m_strKey(key), m_strChangeEvent(changeEvent), m_strFirst(std::to_string(first)) {}

int TotalRecord::fnReadTotal() const { return RecordValue::fnReadOrCreate(m_strKey, m_strFirst); }

void TotalRecord::fnAddToTotal(int delta) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped.
  const std::int64_t sum = static_cast<std::int64_t>(fnReadTotal()) + delta;
  const auto total = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  RecordValue::fnStore(m_strKey, static_cast<int>(total));
  QXEvent event(m_strChangeEvent);
  // The requested delta, even when the total saturates: adding 5 to 2147483647 publishes 5.
  event.m_eventArgs = static_cast<std::int64_t>(delta);
  EventManager::instance().trigger(event);
}
