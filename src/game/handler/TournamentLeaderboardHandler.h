#pragma once
// Fetches a tournament type's leaderboard into the leaderboard cache, and the seconds left in the
// tournament period into TournamentLeaderboardTime.
#include <memory>

#include "handler/TournamentCacheHandler.h"
#include "module/TournamentLeaderboardData.h"
#include "util/collection/KyHashMap.h"

class TournamentLeaderboardHandler : public TournamentCacheHandler {
 public:
  static TournamentLeaderboardHandler& instance();

  // Sends the leaderboard request of the member for type nMode (101 to 103); callFn runs once a
  // reply has come, also one whose code is not 200 or that lacks its rows (nothing is filed then).
  // A reply whose seconds left are missing or out of range is a bad one: like a failure, it waits
  // for a retry, and callFn runs only once a retry has been answered.
  void fnGetLeaderboardData(int nMode, rt::Handler<> callFn);

  // Type (101 to 103) to its leaderboard: filled by code-200 replies only, emptied by the
  // tournament screen when it is built.
  static KyHashMap<int, std::shared_ptr<const TournamentLeaderboardData>> m_hashLeaderBoardData;

 private:
  TournamentLeaderboardHandler() = default;
  std::string fnUrl() const override;
  std::string fnParams(const std::string& typeWord) const override;
  Filing fnFile(int nMode, const nlohmann::json& reply) override;
  const char* fnName() const override { return "tournament leaderboard"; }
};
