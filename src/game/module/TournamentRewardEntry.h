#pragma once
// One entry of a tournament type's reward table: the last place it covers and what it pays. A value
// the server left out, or sent as something that is no number, is absent.
#include <optional>

#include <nlohmann/json.hpp>

struct TournamentRewardEntry {
  std::optional<int> rank;   // the last place the entry covers
  std::optional<int> score;  // points paid
  std::optional<int> bonus;  // coins paid

  // An entry with no value at all (the server sent null or something that is no object).
  bool empty() const { return !rank && !score && !bonus; }

  static TournamentRewardEntry fnFromJson(const nlohmann::json& entry);
};
