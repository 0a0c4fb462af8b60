#pragma once
// The figure at the end of a tournament run: the drawn clip `QX_Tournament_End` with the run's
// total time in digit glyphs (ItemTime), read from the run when built, centred in the clip's time
// box below the "Total time" label, and one of two notes: `sent` (the time goes to the leaderboard)
// once the server has taken the result, `pending` (it has not reached the server yet and is sent
// again later) until then. The stage screen places it, slides it in and handles its tap.
#include <memory>

#include "item/ItemTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentEnd : public rt::Container {
 public:
  TournamentEnd();

  // Shows the note for a result that the server has taken, or for one that has not reached it.
  void fnShowArrived(bool bArrived);

  // Where the time's glyph row goes: centred on x kTimeCentreX, its top at kTimeTop (the clip's
  // time box spans x -156 to 156 and y -72 to 20).
  static constexpr double kTimeCentreX = 0;
  static constexpr double kTimeTop = -64;

 private:
  // Moves the glyph row to its place whatever its length (five glyphs, six from 100 minutes on).
  void fnCentreTime();

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<ItemTime> m_coTime;
};
