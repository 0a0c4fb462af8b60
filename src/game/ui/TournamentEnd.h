#pragma once
// The figure at the end of a tournament run: the drawn clip `QX_Tournament_End` with the run's
// total time in digit glyphs (ItemTime), read from the run when built, and one of two notes: `sent`
// (the time goes to the leaderboard) once the server has taken the result, `pending` (it has not
// reached the server yet and is sent again later) until then. The stage screen places it, slides
// it in and handles its tap.
#include <memory>

#include "item/ItemTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentEnd : public rt::Container {
 public:
  TournamentEnd();

  // Shows the note for a result that the server has taken, or for one that has not reached it.
  void fnShowArrived(bool bArrived);

 private:
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<ItemTime> m_coTime;
};
