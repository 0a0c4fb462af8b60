/*
 * Passes width 4, height 2 and then quiz set 2, in that order.
 */
#include "ui/mode/ModeTournamentHard.h"

ModeTournamentHard::ModeTournamentHard(const TournamentRunCounts* counts) : ModeTournamentBase(4, 2, 2, counts) {}
