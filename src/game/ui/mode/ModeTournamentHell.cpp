/*
 * Passes 3 by 3 with quiz set 5, which selects the given-cell count.
 */
#include "ui/mode/ModeTournamentHell.h"

ModeTournamentHell::ModeTournamentHell(const TournamentRunCounts* counts) : ModeTournamentBase(3, 3, 5, counts) {}
