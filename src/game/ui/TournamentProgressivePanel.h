#pragma once
// Pays the advance bonus that the last runs' results granted (TournamentAdvanceBonus): fnCheckReward
// takes it, clearing the stored value and adding it to the coin total in one saved step, and, when
// it is above 0, shows it over the panel's mask and plays the cheer. OK closes the panel.
#include <memory>

#include "item/NumberFontText.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class TournamentProgressivePanel : public rt::Container, public rt::Owner {
 public:
  TournamentProgressivePanel();

  void fnCheckReward();

  static constexpr double kPanelY = 400;

 private:
  void fnOkClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mc;
  NumberFontText m_txtCoin;
};
