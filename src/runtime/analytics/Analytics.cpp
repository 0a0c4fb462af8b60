/*
 * Keeps one shared analytics client, the local log by default, and makes a new tracker bound to it
 * on each request.
 */
#include "runtime/analytics/Analytics.h"

#include <utility>

#include "runtime/ads/Installed.h"
#include "runtime/analytics/LogAnalytics.h"

namespace rt {

namespace {
using Slot = Installed<Analytics, LogAnalytics>;
}  // namespace

std::shared_ptr<AnalyticsTracker> Analytics::getTracker(const std::string& trackingId) {
  if (!isSupported()) return nullptr;
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the client, so never create
  // one on the stack.
  return std::make_shared<AnalyticsTracker>(shared_from_this(), trackingId);
}

Analytics& Analytics::current() { return *Slot::current(); }

void Analytics::install(std::shared_ptr<Analytics> client) { Slot::install(std::move(client)); }

}  // namespace rt
