/*
 * Passes 2 by 2 and quiz set 0, which selects the given-cell count.
 */
#include "ui/mode/ModeTournamentEasy.h"

ModeTournamentEasy::ModeTournamentEasy(const TournamentRunCounts* counts) : ModeTournamentBase(2, 2, 0, counts) {}
