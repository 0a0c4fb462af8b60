#pragma once
// The seconds left in the tournament period, one value for all three types: set by every code-200
// leaderboard reply, counted down and written back by the two period countdowns.
#include <cstdint>

class TournamentLeaderboardTime {
 public:
  TournamentLeaderboardTime() = delete;

  static int left;

  // The most seconds a leaderboard reply may give a period (400 days).
  static constexpr int MAX_LEFT = 400 * 24 * 3600;

  // The wall clock in UTC seconds (it goes on while the game is away, unlike the countdowns).
  static std::int64_t fnNowUtc();
  // When the period ends by the seconds left now, in UTC seconds (now when none are left).
  static std::int64_t fnPeriodEnd();
};
