#pragma once
// The top bar of the mode board (and of the tournament screen): backdrop, back button and the coin
// counter at (450, 10).
#include <memory>

#include "base/TopBarBase.h"
#include "item/CoinIAP.h"

class MenuTopBar : public TopBarBase {
 public:
  MenuTopBar();

  // The back button, then the counter, at their design x plus the centring offset.
  void fnResize() override;
  // Takes the counter off the coin-change bus; the owning screen calls it when it exits.
  virtual void fnDestory();

 protected:
  std::shared_ptr<CoinIAP> m_coIAP;
};
