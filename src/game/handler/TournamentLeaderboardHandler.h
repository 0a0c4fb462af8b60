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

  // Sends the leaderboard request of the member for type nMode (101 to 103); callFn runs as with
  // TournamentSettingHandler::fnGetSettingByMode.
  void fnGetLeaderboardData(int nMode, rt::Handler<> callFn);

  // Type (101 to 103) to its leaderboard: filled by code-200 replies only, emptied by the
  // tournament screen when it is built.
  static KyHashMap<int, std::shared_ptr<const TournamentLeaderboardData>> m_hashLeaderBoardData;

 private:
  TournamentLeaderboardHandler() = default;
  std::string fnUrl() const override;
  std::string fnParams(const std::string& typeWord) const override;
  bool fnFile(int nMode, const nlohmann::json& reply) override;
  const char* fnName() const override { return "tournament leaderboard"; }
};
