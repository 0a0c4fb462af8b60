#pragma once
// The stage screen's foot bar: the shared foot-bar controls (FootBarBase) with the free-coin button
// at the left of the top row and the hint button and its price in the bottom row, left of the keypad.
#include <memory>

#include "base/FootBarBase.h"
#include "button/BtnFreeCoin.h"

class GameFootBar : public FootBarBase {
 public:
  // GameConfig::stage_quiz names the stage whose hint price the bar shows.
  GameFootBar();

  // The hint button's price.
  int fnGetHintCoint() const { return m_coBtnHint->m_nHintCoint; }
  // After a paid hint: the hint button moves to the next rung of the price ladder.
  void fnSetHintCoinConsumeValue() { m_coBtnHint->fnSetNextHintCoinConsumeValue(); }
  // The stage was passed: the pad closes as a tap on its close button does, and the stage's hint
  // price is stored back at the first rung.
  void fnGamePass();
  // The app is active again: the free-coin button pays a reward pending from a video accepted there.
  void fnActiveApplication() { m_coBtnFreeCoin->fnActiveApplication(); }
  // Opens the free-coin button's video offer as a tap on it does.
  void fnDisplayVideoAvailablePanel() { m_coBtnFreeCoin->fnDisplayVideoAvailablePanel(); }
  // Ends the bar's tap listeners, its pad's listeners and slide, and the free-coin button (a reward
  // still pending is dropped).
  void fnDestory() override;

 private:
  std::shared_ptr<BtnFreeCoin> m_coBtnFreeCoin;
};
