#pragma once
// The incentivized-video client off a device: never has an ad, so a play shows nothing.
#include "runtime/ads/IncentivizedVideoClient.h"

namespace rt {

class DesktopIncentivizedVideo : public IncentivizedVideoClient {
 public:
  bool isAdAvailable() const override { return false; }
  // Traced: there is no ad network here.
  void playAd(const AdConfig& config) override;
};

}  // namespace rt
