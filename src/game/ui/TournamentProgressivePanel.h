#pragma once
// Pays the advance bonus that the last runs' results granted (GameConfig::tournament_progressive_coin):
// fnCheckReward takes it, sets the held value to 0 and, when it is above 0, shows it over the
// panel's mask, plays the cheer and adds it to the coin total. OK closes the panel.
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
