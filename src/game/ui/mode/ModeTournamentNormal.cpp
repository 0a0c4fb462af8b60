/*
 * Passes width 3, height 2 and then quiz set 1, in that order.
 */
#include "ui/mode/ModeTournamentNormal.h"

ModeTournamentNormal::ModeTournamentNormal(const TournamentRunCounts* counts) : ModeTournamentBase(3, 2, 1, counts) {}
