#pragma once
// A second ad network's incentivized-video client: made with a list of application identifiers,
// plays an ad by configuration and raises four notices. Creation and play may throw a client error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ads/AdNotice.h"

namespace rt {

class IncentivizedVideoClient {
 public:
  struct AdConfig {
    bool incentivized = false;
  };

  virtual ~IncentivizedVideoClient() = default;

  virtual bool isAdAvailable() const = 0;
  virtual void playAd(const AdConfig& config) = 0;

  // An ad became playable (with whether one is available), started, finished (with whether the
  // viewer followed its call to action), and was viewed (seconds watched, the video's length).
  AdNotice<bool> m_adPlayable;
  AdNotice<> m_adStarted;
  AdNotice<bool> m_adFinished;
  AdNotice<double, double> m_adViewed;

  using Factory = std::function<std::shared_ptr<IncentivizedVideoClient>(const std::vector<std::string>& appIds)>;
  // Makes a client with the installed factory, else the desktop's stand-in.
  static std::shared_ptr<IncentivizedVideoClient> create(const std::vector<std::string>& appIds);
  // Replaces the factory; none restores the desktop's.
  static void installFactory(Factory factory);
};

}  // namespace rt
