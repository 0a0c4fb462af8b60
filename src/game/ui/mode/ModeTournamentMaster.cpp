/*
 * Passes width 4, height 3 and then quiz set 4, in that order.
 */
#include "ui/mode/ModeTournamentMaster.h"

ModeTournamentMaster::ModeTournamentMaster(const TournamentRunCounts* counts) : ModeTournamentBase(4, 3, 4, counts) {}
