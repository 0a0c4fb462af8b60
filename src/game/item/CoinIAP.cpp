/*
 * Keeps a displayed coin total in step with GameConfig's coin record and announces gains. A change
 * event rewrites the total and reports it to analytics; if it carries a positive amount, the
 * handler also shows the gain figure and restarts the hold timer, whose tick starts the fade.
 * Successive gains share one figure, timer and tween, so each gain has to undo what the previous
 * one left behind.
 */
#include "item/CoinIAP.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/EventManager.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kGainRestY = 40;
constexpr double kGainGoneY = -50;
constexpr double kFadeSeconds = 0.5;

}  // namespace

CoinIAP::CoinIAP()
    : m_mcBg(rt::ClipLibrary::instance().make("QX_Coin_IAP")),
      m_txtCoin(50, 0xFFFF33, 37, 2, 150, rt::TextFormat::Align::Right),
      m_coGain(std::make_shared<GamePassCoin>()) {
  addChild(m_mcBg);
  addChild(m_txtCoin.field());
  addChild(m_coGain);
  m_coGain->setY(kGainRestY);
  m_coGain->setVisible(false);
  m_coGain->setMouseEnabled(false);
  m_coGain->setMouseChildren(false);
  m_txtCoin.fnFitToBox();
  tracker = rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID);
  m_txtCoin.setText(std::to_string(GameConfig::coinRecord.m_nCoinAmount()));
  EventManager::instance().register_(QXEvent::QX_COIN_CHANGE_EVENT, EventManager::Handler(this, &CoinIAP::fnCoinChangeHandler));
  m_timerHold.addTickHandler(rt::Handler<>(this, &CoinIAP::fnHoldTimerHandler));
}

CoinIAP::~CoinIAP() { fnDestory(); }

// Runs again from the destructor after an explicit call, so each step here has to bear repeating.
void CoinIAP::fnDestory() {
  EventManager::instance().remove(QXEvent::QX_COIN_CHANGE_EVENT, EventManager::Handler(this, &CoinIAP::fnCoinChangeHandler));
  m_timerHold.stop();
  m_timerHold.removeTickHandler(rt::Handler<>(this, &CoinIAP::fnHoldTimerHandler));
  rt::Tween::killTweensOf(m_coGain);
}

void CoinIAP::fnCoinChangeHandler(rt::Event& event) {
  const int total = GameConfig::coinRecord.m_nCoinAmount();
  m_txtCoin.setText(std::to_string(total));
  if (tracker) tracker->trackEvent("Game", "Player Coins", "Player Coins :" + std::to_string(total), total);

  // An event without a 64-bit amount, or with one of 0 or below such as -30 for a spend, updates
  // the total only.
  const auto* qx = dynamic_cast<QXEvent*>(&event);
  const auto* delta = qx ? std::get_if<std::int64_t>(&qx->m_eventArgs) : nullptr;
  if (!delta || *delta <= 0) return;
  const int gain = static_cast<int>(std::min<std::int64_t>(*delta, std::numeric_limits<int>::max()));
  // A gain during the fade ends the fade, so the new figure shows for its whole hold.
  rt::Tween::killTweensOf(m_coGain);
  m_coGain->fnSetCoin(gain);
  m_coGain->setVisible(true);
  m_coGain->setX(fnGainX(gain));
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCoin();
  // A finished or interrupted fade leaves the figure transparent and raised, so both values are
  // put back before the hold.
  m_coGain->setAlpha(1);
  m_coGain->setY(kGainRestY);
  // The timer fires once per run; resetting it gives a gain arriving 1500 ms into a hold its own
  // full 2000 ms.
  m_timerHold.reset();
  m_timerHold.start();
}

void CoinIAP::fnHoldTimerHandler() {
  rt::Tween::to(m_coGain, kFadeSeconds, {.y = fnGainGoneY(), .alpha = 0}, "easeInQuart");
}

double CoinIAP::fnGainGoneY() const {
  if (!stage()) return kGainGoneY;
  // The window's top edge, where it crosses the counter; the figure's top stops there.
  const double windowTop = globalToLocal({0, 0}).y;
  // With the figure at y 40, its top at 45 and the window's top at -20, room is 65 and the rise
  // ends at -25 instead of -50.
  const double room = m_coGain->getBounds(this).y - windowTop;
  return std::max(kGainGoneY, m_coGain->y() - room);
}

double CoinIAP::fnGainX(int nDelta) {
  if (nDelta < 10) return 60;
  if (nDelta < 100) return 40;
  if (nDelta < 1000) return 20;
  if (nDelta < 10000) return 0;
  return -20;
}
