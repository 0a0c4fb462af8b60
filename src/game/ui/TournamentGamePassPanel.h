#pragma once
// The panel that comes in when a tournament stage is passed: the pass panel's art `QX_Game_Pass`
// and a run clock at (150, 85) that never ticks and shows the run's seconds so far. It pays nothing.
// The stage screen places it, slides it and handles its tap.
#include <memory>

#include "item/TournamentGameTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentGamePassPanel : public rt::Container {
 public:
  TournamentGamePassPanel();

  // Shows the run's seconds, this stage's included once the run clock has stored them.
  void fnGamePass() { m_coTime->fnDisplayAllStageTime(); }

 private:
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<TournamentGameTime> m_coTime;
};
