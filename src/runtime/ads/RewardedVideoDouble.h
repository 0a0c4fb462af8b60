#pragma once
// A rewarded-video client for tests that plays one on a device: videos can be had or not, and it
// records the ad units, load requests and shows it was asked for.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ads/RewardedVideoClient.h"

namespace rt {

class RewardedVideoDouble : public RewardedVideoClient {
 public:
  bool isSupported() const override { return m_supported; }
  void setAdUnits(const std::string& firstUnit, const std::string& secondUnit) override {
    m_adUnits = {firstUnit, secondUnit};
  }
  bool isRewardedVideoReady() const override { return m_ready; }
  // Recorded; when videos can be had, one is ready at once and the loaded notice is raised.
  void loadRewardedVideo(const std::string& adUnit) override {
    m_loads.push_back(adUnit);
    if (!m_videosAvailable || m_ready) return;
    m_ready = true;
    m_videoLoaded.raise();
  }
  // Shows the ready video, which is used up; throws when told to fail.
  void showRewardedVideo() override {
    if (m_failShow) throw std::runtime_error("rewarded video: player failed");
    if (!m_ready) return;
    m_ready = false;
    ++m_shown;
  }

  bool m_supported = true;
  bool m_videosAvailable = false;  // whether a load request finds a video
  bool m_ready = false;            // a video is loaded and waiting
  bool m_failShow = false;
  std::pair<std::string, std::string> m_adUnits;
  std::vector<std::string> m_loads;
  int m_shown = 0;
};

}  // namespace rt
