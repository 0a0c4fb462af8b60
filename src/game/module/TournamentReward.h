#pragma once
// What a code-200 reward reply grants: the member's place in that tournament, the coins and the
// points; a value the reply lacks is 0.
#include <nlohmann/json.hpp>

struct TournamentReward {
  int rank = 0;
  int bonus = 0;  // coins
  int score = 0;  // points

  static TournamentReward fnFromReply(const nlohmann::json& reply);
};
