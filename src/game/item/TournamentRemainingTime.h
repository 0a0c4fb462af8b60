#pragma once
// The period countdown of a tournament stage: the seconds left in the tournament period, HH:MM:SS
// in the number font over QX_Reminding_Time, one less every second from the moment it is built.
// Each tick writes the value back to the shared seconds left, so the next screen goes on from it.
// Once they fall below 0 it stops and raises "QX_EVENT" "QX_TOURNAMENT_TIME_OUT" on itself. Nothing
// pauses it. Its timer ends with it.
#include <memory>

#include "item/NumberFontText.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class TournamentRemainingTime : public rt::Container, public rt::Owner {
 public:
  // `nLeft`: the period's seconds left, shared by every countdown (it must outlive this one); read
  // now and written at every tick. The countdown starts at once.
  explicit TournamentRemainingTime(int& nLeft);

  // Stops the tick.
  void fnDestory();

 private:
  void fnTimerHandler();

  int& m_nLeft;
  int m_nTime = 0;
  std::shared_ptr<rt::Clip> m_mc;
  NumberFontText m_txt;
  rt::Timer m_timer{1000, 0};
};
