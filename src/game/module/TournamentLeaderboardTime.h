#pragma once
// The seconds left in the tournament period, one value for all three types: set by every code-200
// leaderboard reply, counted down and written back by the two period countdowns.
class TournamentLeaderboardTime {
 public:
  TournamentLeaderboardTime() = delete;

  static int left;
};
