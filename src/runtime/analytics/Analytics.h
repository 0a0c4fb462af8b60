#pragma once
// The analytics client: hands out trackers where the platform supports analytics and takes what
// they send. The desktop client writes a local log; tests install a RecordingAnalytics.
#include <memory>
#include <string>

#include "runtime/analytics/AnalyticsHit.h"
#include "runtime/analytics/AnalyticsTracker.h"

namespace rt {

class Analytics : public std::enable_shared_from_this<Analytics> {
 public:
  virtual ~Analytics() = default;

  virtual bool isSupported() const = 0;
  // Takes one screen view or event.
  virtual void record(const AnalyticsHit& hit) = 0;

  // A tracker for the account, or none where analytics is not supported.
  std::shared_ptr<AnalyticsTracker> getTracker(const std::string& trackingId);

  // The client in use: the one installed, else the desktop's local log.
  static Analytics& current();
  // Replaces the client in use; none restores the desktop's.
  static void install(std::shared_ptr<Analytics> client);
};

}  // namespace rt
