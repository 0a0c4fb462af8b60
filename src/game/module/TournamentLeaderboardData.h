#pragma once
// One tournament type's leaderboard as the server sent it: the tournament id of the current period,
// the top standings, best first, and the player's own standing.
#include <cstdint>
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
  std::int64_t periodEnd = 0;  // when its period ends, in UTC seconds (set when it is filed)

  // Whether its period has ended: the leaderboard, and the configuration that came with it, can no
  // longer start a run.
  bool fnPeriodOver() const;

  // The record of a code-200 leaderboard reply; null when the reply lacks `rows` as a list.
  static std::shared_ptr<TournamentLeaderboardData> fnFromReply(const nlohmann::json& reply);
};
