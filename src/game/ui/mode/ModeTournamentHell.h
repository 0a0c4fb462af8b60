#pragma once
// The tournament board of the Hell set: 3 columns by 3 rows, as on the single-player Hell board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentHell : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentHell(const TournamentRunCounts* counts);
};
