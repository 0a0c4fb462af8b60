#pragma once
// The desktop's analytics client: supported, and appends each screen view and event as one line
// to a local log (by default "analytics.log" in the data folder).
#include <filesystem>

#include "runtime/analytics/Analytics.h"

namespace rt {

class LogAnalytics : public Analytics {
 public:
  LogAnalytics();
  explicit LogAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

  bool isSupported() const override { return true; }
  // Writes "screen<TAB>account<TAB>name" or "event<TAB>account<TAB>category<TAB>action<TAB>label
  // <TAB>value" (absent label or value left empty). Tabs, line breaks, other control characters and
  // backslashes inside a field are escaped, so one hit is always one line. A log that cannot be
  // written is traced and the hit dropped.
  void record(const AnalyticsHit& hit) override;

  const std::filesystem::path& file() const { return m_file; }

 private:
  std::filesystem::path m_file;
};

}  // namespace rt
