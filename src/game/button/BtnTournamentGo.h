#pragma once
// The tournament screen's Go: the drawn button QX_Btn_Tournament_Go with the entry fee drawn on it.
// The owner listens for its taps and decides whether it takes them (it never shows a disabled frame).
#include <memory>

#include "item/TournamentCoins.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnTournamentGo : public rt::Container {
 public:
  BtnTournamentGo();

  // Replaces the fee row with one showing `value`, at the same place on the button.
  void fnSetCoinValue(int value);

  // Where the fee row's first glyph stands on the button (right of the coin drawn there), and its top.
  static constexpr double kFeeX = -26;
  static constexpr double kFeeY = 84;

 private:
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Container> m_spCoin;
  std::shared_ptr<TournamentCoins> m_coCoins;
};
