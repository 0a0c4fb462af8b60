#pragma once
// An analytics client for tests: supported or not as configured, and keeps every hit it was sent.
#include <vector>

#include "runtime/analytics/Analytics.h"

namespace rt {

class RecordingAnalytics : public Analytics {
 public:
  explicit RecordingAnalytics(bool supported = true) : m_supported(supported) {}

  bool isSupported() const override { return m_supported; }
  void record(const AnalyticsHit& hit) override { m_hits.push_back(hit); }

  bool m_supported;
  // Every hit, oldest first.
  std::vector<AnalyticsHit> m_hits;
};

}  // namespace rt
