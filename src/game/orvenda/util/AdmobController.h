#pragma once
// The rewarded-video ad wrapper: once started, asks the ad client for a video at start-up and
// again every 30 s until one is ready, and shows the ready video on request.
#include <memory>
#include <string>

#include "runtime/ads/RewardedVideoClient.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class AdmobController : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Declared for listeners; nothing raises them, since the client is never asked how a video ended.
  static constexpr const char* VIDEO_WATCH_COMPLETE = "VIDEO_WATCH_COMPLETE";
  static constexpr const char* VIDEO_WATCH_NOT_COMPLETE = "VIDEO_WATCH_NOT_COMPLETE";

  static AdmobController& instance();
  explicit AdmobController(Token);

  // Obtains the client; where it supports the device, hands it the two ad units, checks for a video
  // once and starts the 30 s re-check. The flag plays no part in rewarded video.
  void init(const std::string& strFirstUnit, const std::string& strSecondUnit, bool bFlag = false);
  // True when a video is ready; otherwise asks the client to load one for the rewarded-video unit.
  bool checkRewardedVideo();
  // Shows the ready video, or only asks for a load when none is ready. Tells the caller nothing.
  void showRewardedVideo();

  // Repeats every 30000 ms once init has started it; never stopped.
  rt::Timer m_timer{30000};

 private:
  void fnOnTimer();
  void fnOnVideoLoaded();

  std::shared_ptr<rt::RewardedVideoClient> m_client;
};
