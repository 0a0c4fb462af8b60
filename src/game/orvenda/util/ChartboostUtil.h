#pragma once
// Reaches the third ad network's client. Static operations only; never started in this app.
#include "runtime/ads/AdNetworkClient.h"

class ChartboostUtil {
 public:
  ChartboostUtil() = delete;

  // The client's own singleton.
  static rt::AdNetworkClient& instance();
};
