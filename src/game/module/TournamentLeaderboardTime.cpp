#include "module/TournamentLeaderboardTime.h"

int TournamentLeaderboardTime::left = 0;
