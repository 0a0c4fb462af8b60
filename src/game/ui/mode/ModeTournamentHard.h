#pragma once
// The tournament board of the Hard set: 4 columns by 2 rows, as on the single-player Hard board.
#include "ui/mode/ModeTournamentBase.h"

class ModeTournamentHard : public ModeTournamentBase {
 public:
  // `counts`: the current tournament type's configuration, or null when none is cached.
  explicit ModeTournamentHard(const TournamentRunCounts* counts);
};
