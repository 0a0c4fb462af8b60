#pragma once
// The foot bar's hint button: shows and keeps what the next hint on the current stage costs, a rung
// of GameConfig::HINT_COIN_CONSUME stored under "hint_coin_consume_<mode>_<stage>" of the current
// record (read when built). A stored value that is not a rung counts as the first rung. Taps are
// the foot bar's to handle.
#include <optional>
#include <string>

#include "base/KyClipButton.h"
#include "item/NumberFontText.h"

class BtnHint : public KyClipButton {
 public:
  // GameConfig::stage_quiz names the stage; without one the button shows the first rung and keeps
  // nothing.
  BtnHint();

  // A hint was paid for: the next rung (the last stays the last) is held, shown and stored.
  void fnSetNextHintCoinConsumeValue();
  // The stage was passed: the first rung is stored; the price held and shown stays.
  void fnGamePass();

  // The price shown, which the stage screen charges.
  int m_nHintCoint;

 private:
  void fnGetLastHintCoinConsumeValue();
  void fnSetPrice(int nPrice);
  // The stored price when it is a rung of the ladder (the price held when there is no stage).
  std::optional<int> fnStoredRung() const;

  std::string m_strKey;  // "" without a current record
  NumberFontText m_txtPrice;
};
