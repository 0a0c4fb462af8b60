#pragma once
// The ad-mediation client's incentivized-ad object: the four reward-video notices its users
// listen to (an ad fetched, shown, completed, left incomplete).
#include <memory>
#include <string>

#include "runtime/ads/AdNotice.h"

namespace rt {

class MediationClient {
 public:
  AdNotice<std::string> m_fetched;
  AdNotice<std::string> m_shown;
  AdNotice<std::string> m_completed;
  AdNotice<std::string> m_incomplete;

  // The client in use: the one installed, else a fresh one.
  static MediationClient& current();
  static void install(std::shared_ptr<MediationClient> client);
};

}  // namespace rt
