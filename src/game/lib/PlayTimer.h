#pragma once
// The one-second tick of a clock that counts play only: it runs while the clock is started and
// nothing holds it (the how-to-play panel is open), and stands still otherwise. Start, stop, hold and
// let go come in any order; each stop drops the part of a second that had run, so the first tick
// after it comes a full delay later. Its timer ends with it.
#include "runtime/event/Handler.h"
#include "runtime/time/Timer.h"

class PlayTimer {
 public:
  PlayTimer(double delayMs, rt::Handler<> onTick);

  // The clock counts (while not held); starting a started one changes nothing.
  void fnStart();
  // The clock does not count, held or not.
  void fnStop();
  // Held, a started clock stands still; let go, it goes on.
  void fnHold(bool bHeld);

 private:
  void fnApply();

  rt::Timer m_timer;
  bool m_bStarted = false;
  bool m_bHeld = false;
};
