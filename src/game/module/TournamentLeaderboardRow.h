#pragma once
// One standing of a tournament leaderboard: a row of the top list ({nickname, time}) or the player's
// own ({rank, nickname, time}). A value the server left out, or sent in a form that does not read,
// is absent; a nickname sent as a number reads as its decimal text.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct TournamentLeaderboardRow {
  std::optional<int> rank;  // the own row's place
  std::optional<std::string> nickname;
  std::optional<int> time;  // whole seconds, a fraction cut

  static TournamentLeaderboardRow fnFromJson(const nlohmann::json& row);
};
