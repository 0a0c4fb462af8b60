#pragma once
// One tournament type's configuration as the server sent it: the entry fee, how many stages of each
// quiz set a run draws, how many cells of such a stage start revealed, and the reward table.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "module/TournamentRewardEntry.h"

class TournamentSettingData {
 public:
  std::string m_strType;  // held, read by nobody
  int m_intFee = 0;       // the entry fee in coins
  // Positions 0 to 5: the sets Easy, Normal, Hard, Expert, Master and Hell.
  std::vector<int> m_arStage;
  std::vector<int> m_arAnswerAmount;
  std::vector<TournamentRewardEntry> m_objRewards;  // best places first

  // Entry k of the two lists; a position beyond a list's end reads 0.
  int fnStageCount(std::size_t k) const { return k < m_arStage.size() ? m_arStage[k] : 0; }
  int fnAnswerAmount(std::size_t k) const { return k < m_arAnswerAmount.size() ? m_arAnswerAmount[k] : 0; }

  // The record of a code-200 configuration reply; null when the reply lacks `configs` or either of
  // its two lists (which a missing fee or type does not make: they read 0 and "").
  static std::shared_ptr<const TournamentSettingData> fnFromReply(const nlohmann::json& reply);
};
