/*
 * Each call becomes one AnalyticsHit stamped with the tracker's own id and goes straight to the
 * shared client, which the tracker helps keep alive; nothing is queued here.
 */
#include "runtime/analytics/AnalyticsTracker.h"

#include <utility>

#include "runtime/analytics/Analytics.h"

namespace rt {

AnalyticsTracker::AnalyticsTracker(std::shared_ptr<Analytics> client, std::string trackingId)
    : m_client(std::move(client)), m_trackingId(std::move(trackingId)) {}

void AnalyticsTracker::trackScreenView(const std::string& name) {
  // The screen name takes the field that an event uses for its category.
  m_client->record(AnalyticsHit{AnalyticsHit::Kind::ScreenView, m_trackingId, name, "", std::nullopt, std::nullopt});
}

void AnalyticsTracker::trackEvent(const std::string& category, const std::string& action,
                                  std::optional<std::string> label, std::optional<std::int64_t> value) {
  m_client->record(AnalyticsHit{AnalyticsHit::Kind::Event, m_trackingId, category, action, std::move(label), value});
}

}  // namespace rt
