#pragma once
// The tournament board of the Master set: 4 columns by 3 rows, as on the single-player Master board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentMaster : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentMaster(const TournamentRunCounts* counts);
};
