#pragma once
// The top bar of the stage screen: the mode board's bar (backdrop, back button, coin counter) with
// the stage badge at x 160, under the counter, which drops in from y 100 over 1 s when the bar is
// built. Build it while the current record is set: the badge shows its mode and stage.
#include <memory>

#include "item/ModeStage.h"
#include "ui/MenuTopBar.h"

class GameTopBar : public MenuTopBar {
 public:
  GameTopBar();

  // The back button, the badge and the counter at their design x plus the centring offset.
  void fnResize() override;
  // Takes the counter off the coin-change bus and ends the badge's drop-in.
  void fnDestory() override;

 private:
  void fnEnterBattle();

  std::shared_ptr<ModeStage> m_coModeStage;
};
