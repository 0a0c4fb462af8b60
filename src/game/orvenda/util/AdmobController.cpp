/*
 * Keeps a rewarded video on hand. init() takes the current client, tests it and starts a timer
 * whose ticks run checkRewardedVideo(), which asks for a load whenever no video is ready. Calls on
 * the client go through fnCallAdClient(), so an error it throws is traced and dropped.
 */
#include "orvenda/util/AdmobController.h"

#include "GameConfig.h"
#include "orvenda/util/AdClientCall.h"
#include "runtime/trace/Trace.h"

AdmobController& AdmobController::instance() {
  // Lives for the whole process, past the scheduler its timer runs on.
  static AdmobController* controller = new AdmobController(Token{});
  return *controller;
}

AdmobController::AdmobController(Token) { m_timer.addTickHandler(rt::Handler<>(this, &AdmobController::fnOnTimer)); }

void AdmobController::init(const std::string& strFirstUnit, const std::string& strSecondUnit, bool) {
  m_client = rt::RewardedVideoClient::current();
  bool bSupported = false;
  // Leaving here or below means the timer is not started, so no periodic checks run.
  if (!fnCallAdClient("rewarded video support test", [&] { bSupported = m_client->isSupported(); })) return;
  if (!bSupported) {
    rt::trace("rewarded video: the ad client does not support this device");
    return;
  }
  fnCallAdClient("rewarded video set-up", [&] {
    m_client->setAdUnits(strFirstUnit, strSecondUnit);
    m_client->m_videoLoaded.add(rt::Handler<>(this, &AdmobController::fnOnVideoLoaded));
  });
  // Asks for the first video now instead of waiting for a tick.
  instance().checkRewardedVideo();
  m_timer.start();
}

bool AdmobController::checkRewardedVideo() {
  if (!m_client) {
    rt::trace("rewarded video: the ad client was never started");
    return false;
  }
  // Stays false if the client throws, so a failed check reads as "not ready".
  bool bReady = false;
  fnCallAdClient("rewarded video check", [&] {
    bReady = m_client->isRewardedVideoReady();
    if (!bReady) m_client->loadRewardedVideo(GameConfig::ADMOB_REWARDED_VIDEO);
  });
  return bReady;
}

void AdmobController::showRewardedVideo() {
  if (!m_client) {
    rt::trace("rewarded video: the ad client was never started");
    return;
  }
  fnCallAdClient("rewarded video show", [&] {
    if (m_client->isRewardedVideoReady()) {
      m_client->showRewardedVideo();
    } else {
      // Nothing is shown in this case; the caller has to call again once a video has loaded.
      m_client->loadRewardedVideo(GameConfig::ADMOB_REWARDED_VIDEO);
    }
  });
}

void AdmobController::fnOnTimer() { instance().checkRewardedVideo(); }

void AdmobController::fnOnVideoLoaded() { rt::trace("rewarded video loaded"); }
