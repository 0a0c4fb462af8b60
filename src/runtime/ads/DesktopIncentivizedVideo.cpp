/*
 * Only traces the play request; no notice is raised, so listeners hear nothing of it.
 */
#include "runtime/ads/DesktopIncentivizedVideo.h"

#include "runtime/trace/Trace.h"

namespace rt {

void DesktopIncentivizedVideo::playAd(const AdConfig& config) {
  tracef("incentivized video: no ad network on this platform, nothing to play (incentivized ",
         config.incentivized ? "yes" : "no", ")");
}

}  // namespace rt
