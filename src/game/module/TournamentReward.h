#pragma once
// What a code-200 reward reply grants: the member's place in that tournament, the coins and the
// points; a value the reply lacks is 0.
#include <optional>

#include <nlohmann/json.hpp>

struct TournamentReward {
  int rank = 0;
  int bonus = 0;  // coins
  int score = 0;  // points

  // The most coins or points one reward (or a result's advance bonus) may grant; more is no reward
  // of this game's tables.
  static constexpr int MAX_GRANT = 1000000;

  // The reward of a code-200 reply; none when its bonus or score is negative, above MAX_GRANT or
  // no whole number (such a reply is refused as a bad one: nothing shows, nothing is paid).
  static std::optional<TournamentReward> fnFromReply(const nlohmann::json& reply);

  // The amount granted under `key` of a reply (a reward's bonus or score, a result's advance
  // bonus): 0 when the reply lacks it, none (with a trace) when it is no whole number from 0 to
  // MAX_GRANT.
  static std::optional<int> fnGrant(const nlohmann::json& reply, const char* key);
};
