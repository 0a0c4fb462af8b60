#pragma once
// The time-away reward of the video offers: launching a video makes a reward pending and opens a
// one-shot window of 70000 ms; the next activation of the app pays it, 20 coins while the window
// is open and 200 once it has run out. The rule does not learn how the video ended (only an owner
// told so by its ad client may set or drop the reward). Each launch pays at most once; a launch
// while a reward is pending restarts the window. A reward still pending when its owner is torn
// down or discarded is never paid.
#include <memory>

#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/time/Timer.h"

class TimeAwayReward {
 public:
  static constexpr double kWindowMs = 70000;

  TimeAwayReward();

  // A video was launched: pending, the window started afresh, and the "Get Coin" click reported.
  void fnVideoLaunched();
  // The app is active again: pays a pending reward and reports it. Nothing when none is pending.
  void fnActiveApplication();
  // Sets the reward pending without touching the window.
  void fnSetPending();
  // Nothing pending any more; the window stops.
  void fnCancel();

  bool pending() const { return m_bNeedCheckReward; }
  // Whether the window since the last launch is still open.
  bool windowOpen() const { return m_timer.running(); }

 private:
  void fnPay(int nCoin, const char* strAction, const std::string& strUUID);

  // The analytics tracker, or none where analytics is not supported (the coins are paid all the same).
  std::shared_ptr<rt::AnalyticsTracker> tracker;
  bool m_bNeedCheckReward = false;
  // One tick, then it stops by itself: running means the window is open.
  rt::Timer m_timer{kWindowMs, 1};
};
