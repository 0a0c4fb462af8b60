#pragma once
// One tournament type's configuration as the server sent it: the entry fee, how many stages of each
// quiz set a run draws, how many cells of such a stage start revealed, and the reward table.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "module/TournamentRewardEntry.h"
#include "module/TournamentRunCounts.h"

// The two per-set lists (m_arStage, m_arAnswerAmount, positions 0 to 5 the sets Easy, Normal, Hard,
// Expert, Master and Hell) are the run counts that the run draw and the boards take.
class TournamentSettingData : public TournamentRunCounts {
 public:
  std::string m_strType;  // held, read by nobody
  int m_intFee = 0;       // the entry fee in coins
  std::vector<TournamentRewardEntry> m_objRewards;  // best places first

  // The record of a code-200 configuration reply; null when the reply lacks `configs` or either of
  // its two lists, or sends a fee that is no whole number (a missing fee or type reads 0 and "").
  static std::shared_ptr<const TournamentSettingData> fnFromReply(const nlohmann::json& reply);
};
