/*
 * Builds a shared, read-only configuration from a reply, checking both lists and the fee before
 * the record is made.
 */
#include "module/TournamentSettingData.h"

#include "lib/ServerReply.h"
#include "runtime/trace/Trace.h"

std::shared_ptr<const TournamentSettingData> TournamentSettingData::fnFromReply(const nlohmann::json& reply) {
  const nlohmann::json* configs = ServerReply::fnField(reply, "configs");
  if (!configs || !configs->is_object()) return nullptr;
  const auto stage = ServerReply::fnText(ServerReply::fnField(*configs, "stage"));
  const auto answerAmount = ServerReply::fnText(ServerReply::fnField(*configs, "answer_amount"));
  if (!stage || !answerAmount) return nullptr;
  const nlohmann::json* feeField = ServerReply::fnField(*configs, "fee");
  // A missing or null fee gives 0 here, so an empty result below means feeField is set and can be
  // dumped.
  const auto fee = feeField ? ServerReply::fnWholeInt(feeField) : 0;
  if (!fee) {
    rt::tracef("tournament config reply: fee ", feeField->dump(), " is no whole number of coins");
    return nullptr;
  }
  auto data = std::make_shared<TournamentSettingData>();
  data->m_strType = ServerReply::fnText(ServerReply::fnField(*configs, "type")).value_or("");
  data->m_intFee = *fee;
  // A bad piece keeps its position: "3,x,2" gives 3, 0, 2, so later counts stay with their quiz
  // sets.
  data->m_arStage = ServerReply::fnIntList(*stage);
  data->m_arAnswerAmount = ServerReply::fnIntList(*answerAmount);
  // Without a reward list the table stays empty and the configuration is still returned.
  if (const nlohmann::json* rewards = ServerReply::fnField(reply, "rewards"); rewards && rewards->is_array())
    for (const auto& entry : *rewards) data->m_objRewards.push_back(TournamentRewardEntry::fnFromJson(entry));
  return data;
}
