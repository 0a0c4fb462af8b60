/*
 * Only traces the load request and raises no loaded notice, so don't wait for one.
 */
#include "runtime/ads/DesktopRewardedVideo.h"

#include "runtime/trace/Trace.h"

namespace rt {

void DesktopRewardedVideo::loadRewardedVideo(const std::string& adUnit) {
  tracef("rewarded video: no ad network on this platform, load of ", adUnit, " has nothing to fetch");
}

}  // namespace rt
