#pragma once
// Sends screen views and events for one tracking account through the analytics client it came from.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class Analytics;

class AnalyticsTracker {
 public:
  AnalyticsTracker(std::shared_ptr<Analytics> client, std::string trackingId);

  void trackScreenView(const std::string& name);
  void trackEvent(const std::string& category, const std::string& action,
                  std::optional<std::string> label = std::nullopt, std::optional<std::int64_t> value = std::nullopt);

  const std::string& trackingId() const { return m_trackingId; }

 private:
  std::shared_ptr<Analytics> m_client;
  std::string m_trackingId;
};

}  // namespace rt
