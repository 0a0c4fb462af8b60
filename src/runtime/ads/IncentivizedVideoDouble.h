#pragma once
// An incentivized-video client for tests that plays one on a device: ads can be had or not, a
// play is watched for a given share of the video, and creation or play can be told to fail.
#include <stdexcept>
#include <vector>

#include "runtime/ads/IncentivizedVideoClient.h"

namespace rt {

class IncentivizedVideoDouble : public IncentivizedVideoClient {
 public:
  bool isAdAvailable() const override { return m_available; }
  // Recorded; with an ad available it starts, is viewed for m_watchedSeconds of m_videoSeconds and
  // finishes, raising the notices in that order.
  void playAd(const AdConfig& config) override {
    if (m_failPlay) throw std::runtime_error("incentivized video: player failed");
    m_plays.push_back(config);
    if (!m_available) return;
    m_adStarted.raise();
    m_adViewed.raise(m_watchedSeconds, m_videoSeconds);
    m_adFinished.raise(m_callToActionClicked);
  }

  bool m_available = true;
  double m_watchedSeconds = 30;
  double m_videoSeconds = 30;
  bool m_callToActionClicked = false;
  bool m_failPlay = false;
  std::vector<AdConfig> m_plays;
};

}  // namespace rt
