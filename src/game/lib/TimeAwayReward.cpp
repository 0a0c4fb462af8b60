/*
 * Pays coins for time spent away after a video launch, using a pending flag and a one-shot timer.
 * The flag decides whether an activation pays at all; whether the timer still runs decides which
 * of the two amounts it pays.
 */
#include "lib/TimeAwayReward.h"

#include <string>
#include <variant>

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/analytics/Analytics.h"

TimeAwayReward::TimeAwayReward() : tracker(rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID)) {}

void TimeAwayReward::fnVideoLaunched() {
  m_bNeedCheckReward = true;
  m_timer.reset();
  m_timer.start();
  if (tracker) tracker->trackEvent("Click", "Get Coin", "Reward Video");
}

void TimeAwayReward::fnActiveApplication() {
  if (!m_bNeedCheckReward) return;
  const rt::StoredValue stored = LocalSaver::instance().getValue(EnumLocalSave::UUID);
  // A missing or non-text UUID is reported as empty and does not hold up the payment.
  const std::string* uuid = stored ? std::get_if<std::string>(&*stored) : nullptr;
  const std::string strUUID = uuid ? *uuid : std::string();
  if (m_timer.running()) {
    m_timer.stop();
    fnPay(GameConfig::WATCH_VIDEO_FINISH_GAIN_COIN, "Watch Ad Reward", strUUID);
  } else {
    fnPay(GameConfig::INSTALL_APP_GAIN_COIN, "Install Reward", strUUID);
  }
  // Cleared after paying, so the next activation pays nothing until a reward is pending again.
  m_bNeedCheckReward = false;
}

void TimeAwayReward::fnPay(int nCoin, const char* strAction, const std::string& strUUID) {
  GameConfig::coinRecord.m_nCoinAmount(nCoin);
  if (tracker) tracker->trackEvent("UUID", strAction, std::string(strAction) + " ,UUID :" + strUUID, nCoin);
}

// With no window running, the next activation pays INSTALL_APP_GAIN_COIN.
void TimeAwayReward::fnSetPending() { m_bNeedCheckReward = true; }

void TimeAwayReward::fnCancel() {
  m_bNeedCheckReward = false;
  m_timer.stop();
}
