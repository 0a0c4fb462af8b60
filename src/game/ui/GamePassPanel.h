#pragma once
// The panel that comes in when a stage is passed: the drawn panel `QX_Game_Pass`, the stage's time
// as its clock last stored it, and, on the stage's first pass, the coins it pays. The award is kept
// under "earned_coin_<mode>_<stage>": present means paid (0 included), so it is paid once. The stage
// screen owns the panel, slides it and handles its tap. Build it while the current record is set.
#include <memory>

#include "item/GamePassCoin.h"
#include "item/GameTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class GamePassPanel : public rt::Container {
 public:
  GamePassPanel();

  // Shows the stage's stored time, then pays and shows the first-pass coins when they are due.
  void fnGamePass();
  // 0 hides the coin row; any other amount is drawn into it.
  void fnGamePassCoin(int nCoin);

  // The coins the first pass of stage nIndex of mode nMode pays: modes from Normal on pay on every
  // tenth (Normal) or fifth stage from their table, at the band nIndex / 101; a band beyond the
  // table pays 0, as do Easy and Very Easy.
  static int fnPassCoin(unsigned nMode, unsigned nIndex);

 private:
  void fnGamePassEarnCoin();

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<GameTime> m_coTime;
  std::shared_ptr<GamePassCoin> m_coCoin;
};
