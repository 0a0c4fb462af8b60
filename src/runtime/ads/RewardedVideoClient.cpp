/*
 * Keeps one shared client, with the desktop one as the default made on first use.
 */
#include "runtime/ads/RewardedVideoClient.h"

#include <utility>

#include "runtime/ads/DesktopRewardedVideo.h"
#include "runtime/ads/Installed.h"

namespace rt {

namespace {
using Slot = Installed<RewardedVideoClient, DesktopRewardedVideo>;
}  // namespace

// Returns shared ownership, so a caller's client stays alive through a later install.
std::shared_ptr<RewardedVideoClient> RewardedVideoClient::current() { return Slot::current(); }

void RewardedVideoClient::install(std::shared_ptr<RewardedVideoClient> client) { Slot::install(std::move(client)); }

}  // namespace rt
