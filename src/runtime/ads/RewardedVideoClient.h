#pragma once
// A mobile ad network's rewarded-video client: a support test, the hand-over of the ad units, a
// ready test, load and show, and a notice when a video has loaded. Any call may throw a client error.
#include <memory>
#include <string>

#include "runtime/ads/AdNotice.h"

namespace rt {

class RewardedVideoClient {
 public:
  virtual ~RewardedVideoClient() = default;

  // Whether the client can serve ads on this device at all.
  virtual bool isSupported() const = 0;
  virtual void setAdUnits(const std::string& firstUnit, const std::string& secondUnit) = 0;
  virtual bool isRewardedVideoReady() const = 0;
  virtual void loadRewardedVideo(const std::string& adUnit) = 0;
  // Shows the ready video; the client's own business when none is ready.
  virtual void showRewardedVideo() = 0;

  // Raised when a requested video has loaded.
  AdNotice<> m_videoLoaded;

  // The client in use: the one installed, else the desktop's stand-in.
  static std::shared_ptr<RewardedVideoClient> current();
  static void install(std::shared_ptr<RewardedVideoClient> client);
};

}  // namespace rt
