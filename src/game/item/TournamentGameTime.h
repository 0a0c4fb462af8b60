#pragma once
// The run clock of a tournament stage: MM:SS in the number font over QX_GAME_Time, going on from
// the run's seconds so far. Idle until fnTimeStart; a pass stores its seconds as the run's. Nothing
// pauses it, the app going to the background included. Its timer ends with it.
#include <memory>

#include "item/NumberFontText.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class TournamentGameTime : public rt::Container, public rt::Owner {
 public:
  // Shows the run's seconds so far (TournamentStageHandler), "00:00" at the start of a run.
  TournamentGameTime();

  // Starts the tick: one second more every 1000 ms.
  void fnTimeStart();
  // Stops the tick and makes the clock's seconds the run's seconds.
  void fnGamePass();
  // Shows the run's seconds (the pass panel's clock, which never ticks).
  void fnDisplayAllStageTime();
  // Stops the tick.
  void fnDestory();

  // The seconds on show.
  int m_nTime = 0;

 private:
  void fnTimerHandler();
  void fnShow(int nSeconds);

  std::shared_ptr<rt::Clip> m_mc;
  NumberFontText m_txt;
  rt::Timer m_timer{1000, 0};
};
