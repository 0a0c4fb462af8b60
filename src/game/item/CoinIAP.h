#pragma once
// The coin counter of the top bars: the coin total in the number font on a drawn backdrop, redrawn
// at every "QX_COIN_CHANGE_EVENT" on the bus; a total too wide for its field shows whole, scaled down
// to fit. A gain also shows as a coin figure under the total with the coin sound, held 2000 ms,
// then floated up (no higher than the window's top edge) and faded out in 0.5 s. Its bus registration,
// hold timer and fade end with it, or with fnDestory.
#include <memory>

#include "item/GamePassCoin.h"
#include "item/NumberFontText.h"
#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class CoinIAP : public rt::Container, public rt::Owner {
 public:
  // Shows the current total at once (in the number font once it has arrived) and listens for changes.
  CoinIAP();
  ~CoinIAP() override;

  // Stops listening for coin changes and ends the hold and the fade; the counter shows what it showed.
  void fnDestory();

  const std::shared_ptr<rt::TextField>& fnTotalText() const { return m_txtCoin.field(); }
  const std::shared_ptr<GamePassCoin>& fnGainFigure() const { return m_coGain; }

 private:
  void fnCoinChangeHandler(rt::Event& event);
  void fnHoldTimerHandler();
  // The figure's x for a gain: one 20-unit step left per digit, so its right end stays put.
  static double fnGainX(int nDelta);
  // The y the figure rises to: -50, or short of it where the window's top edge would cut the figure.
  double fnGainGoneY() const;

  std::shared_ptr<rt::Clip> m_mcBg;
  NumberFontText m_txtCoin;
  std::shared_ptr<GamePassCoin> m_coGain;
  rt::Timer m_timerHold{2000, 1};
  std::shared_ptr<rt::AnalyticsTracker> tracker;
};
