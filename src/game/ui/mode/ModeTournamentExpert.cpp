/*
 * Passes 3 by 3 and quiz set 3; the last 3 is the set.
 */
#include "ui/mode/ModeTournamentExpert.h"

ModeTournamentExpert::ModeTournamentExpert(const TournamentRunCounts* counts) : ModeTournamentBase(3, 3, 3, counts) {}
