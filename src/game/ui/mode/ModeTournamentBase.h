#pragma once
// Base of the six tournament boards: the rectangle of its single-player twin, with tournament
// number cells (no saved state) and given cells drawn at random at every build. How many cells are
// given is the type's revealed-cell count for the board's quiz set, at most all cells but one (a
// larger count is traced), so every board has a blank to fill; the record's own blank flags play
// no part. Without a configuration the board makes no digit cells.
#include "module/TournamentRunCounts.h"
#include "ui/mode/ModeRectangle.h"

class ModeTournamentBase : public ModeRectangle {
 protected:
  // `nSet` is the board's quiz set index (Easy 0 ... Hell 5); `counts` the current tournament
  // type's configuration, or null when none is cached. Builds GameConfig::stage_quiz at once.
  ModeTournamentBase(int width, int height, int nSet, const TournamentRunCounts* counts);

 private:
  static BoardCells fnCells(int nSet, const TournamentRunCounts* counts);
};
