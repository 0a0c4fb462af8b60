#pragma once
// The tournament board of the Normal set: 3 columns by 2 rows, as on the single-player Normal board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentNormal : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentNormal(const TournamentRunCounts* counts);
};
