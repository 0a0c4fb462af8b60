#pragma once
// The tournament board of the Expert set: 3 columns by 3 rows, as on the single-player Expert board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentExpert : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentExpert(const TournamentRunCounts* counts);
};
