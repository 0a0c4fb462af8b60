#pragma once
// The run clock of a tournament stage: MM:SS in the number font over QX_GAME_Time, going on from
// the run's seconds so far. Idle until fnTimeStart; a pass stores its seconds as the run's. It stands
// still only while held (the how-to-play panel is open); the app going to the background, the wrong
// notice and the other panels pause nothing. Its timer ends with it.
#include <memory>

#include "item/NumberFontText.h"
#include "lib/PlayTimer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"

class TournamentGameTime : public rt::Container, public rt::Owner {
 public:
  // Shows the run's seconds so far (TournamentStageHandler), "00:00" at the start of a run.
  TournamentGameTime();

  // Starts the tick: one second more every 1000 ms.
  void fnTimeStart();
  // Held, the clock stands still whether started or not; let go, a started clock goes on.
  void fnTimeHold(bool bHeld);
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
  PlayTimer m_timer{1000, rt::Handler<>(this, &TournamentGameTime::fnTimerHandler)};
};
