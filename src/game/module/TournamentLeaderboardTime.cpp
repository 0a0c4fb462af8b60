/*
 * Keeps the shared seconds left and turns them into a fixed end on the wall clock.
 */
#include "module/TournamentLeaderboardTime.h"

#include <algorithm>
#include <chrono>

int TournamentLeaderboardTime::left = 0;

std::int64_t TournamentLeaderboardTime::fnNowUtc() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A negative count is taken as 0, so the end never lies before now.
std::int64_t TournamentLeaderboardTime::fnPeriodEnd() { return fnNowUtc() + std::max(0, left); }
