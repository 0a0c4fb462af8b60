#pragma once
// The three tournament types: their mode numbers, the words the server's paths use for them, and
// the store key of the tournament last joined in each.
#include <string>

class EnumTournamentType {
 public:
  EnumTournamentType() = delete;

  static constexpr int BRONZE = 101;
  static constexpr int SILVER = 102;
  static constexpr int GOLD = 103;

  static bool fnIsType(int nMode) { return nMode == BRONZE || nMode == SILVER || nMode == GOLD; }
  // "bronze", "sliver" (the server's spelling) or "gold"; "" for any other number.
  static std::string fnTypeWord(int nMode);
  // "REWARD_BRONZE_DATE", "REWARD_SILVER_DATE" or "REWARD_GOLD_DATE"; "" for any other number.
  static std::string fnRewardKey(int nMode);
};
