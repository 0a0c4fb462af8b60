#pragma once
// One tournament type's leaderboard as the server sent it: the tournament id of the current period,
// the top standings, best first, and the player's own standing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "module/TournamentLeaderboardRow.h"

class TournamentLeaderboardData {
 public:
  std::string id;  // the tournament id, always as text ("" when the reply had none)
  std::vector<TournamentLeaderboardRow> rows;  // all that came, best first; the view shows ten
  std::optional<TournamentLeaderboardRow> self;  // none when the player has no place

  // The record of a code-200 leaderboard reply; null when the reply lacks `rows` as a list.
  static std::shared_ptr<const TournamentLeaderboardData> fnFromReply(const nlohmann::json& reply);
};
