#pragma once
// The tournament stage's foot bar: the shared foot-bar controls (FootBarBase) 50 units left of the
// single-player places. The hint button shows, at the bar's origin in front of the keypads, in a
// debug build only; the bar never steps or resets its price.
#include "base/FootBarBase.h"

class TournamentFootBar : public FootBarBase {
 public:
  static constexpr double SHIFT_X = -50;

  // GameConfig::stage_quiz names the stage whose single-player hint price the hint button shows.
  TournamentFootBar();

  // The stage was passed: the pad closes as a tap on its close button does. Nothing else.
  void fnGamePass() { fnNoteDown(); }
};
