/*
 * Keeps one process-wide factory slot that create reads on every call, so installing a factory
 * affects only clients made later.
 */
#include "runtime/ads/IncentivizedVideoClient.h"

#include <utility>

#include "runtime/ads/DesktopIncentivizedVideo.h"

namespace rt {
namespace {
// Built on first use, so even another file's static initialiser can install.
IncentivizedVideoClient::Factory& installed() {
  static IncentivizedVideoClient::Factory factory;
  return factory;
}
}  // namespace

std::shared_ptr<IncentivizedVideoClient> IncentivizedVideoClient::create(const std::vector<std::string>& appIds) {
  // An empty std::function tests false and falls through.
  if (const auto& factory = installed()) return factory(appIds);
  return std::make_shared<DesktopIncentivizedVideo>();
}

void IncentivizedVideoClient::installFactory(Factory factory) { installed() = std::move(factory); }

}  // namespace rt
