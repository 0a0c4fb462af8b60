#pragma once
// The tournament board of the Easy set: 2 columns by 2 rows, as on the single-player Easy board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentEasy : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentEasy(const TournamentRunCounts* counts);
};
