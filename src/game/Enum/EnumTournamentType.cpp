/*
 * Turns a tournament mode number into its server word and its store key through two separate
 * switches, so a new type needs a case in both and in fnIsType.
 */
#include "Enum/EnumTournamentType.h"

#include "Enum/EnumLocalSave.h"

std::string EnumTournamentType::fnTypeWord(int nMode) {
  switch (nMode) {
    case BRONZE: return "bronze";
    case SILVER: return "sliver";
    case GOLD: return "gold";
    default: return "";
  }
}

std::string EnumTournamentType::fnRewardKey(int nMode) {
  switch (nMode) {
    case BRONZE: return EnumLocalSave::REWARD_BRONZE_DATE;
    case SILVER: return EnumLocalSave::REWARD_SILVER_DATE;
    case GOLD: return EnumLocalSave::REWARD_GOLD_DATE;
    default: return "";
  }
}
