#pragma once
// The rewarded-video client off a device: it takes the ad units and load requests, but no video
// is ever ready, so nothing is ever shown.
#include <string>

#include "runtime/ads/RewardedVideoClient.h"

namespace rt {

class DesktopRewardedVideo : public RewardedVideoClient {
 public:
  bool isSupported() const override { return true; }
  void setAdUnits(const std::string&, const std::string&) override {}
  bool isRewardedVideoReady() const override { return false; }
  // Traced: there is no ad network here.
  void loadRewardedVideo(const std::string& adUnit) override;
  void showRewardedVideo() override {}
};

}  // namespace rt
