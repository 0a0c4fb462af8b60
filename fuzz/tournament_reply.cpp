// Fuzzes the reading of the game server's tournament replies: any body must give a record or none,
// never a crash, and a record's lists must hold what the body held.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lib/ServerReply.h"
#include "module/TournamentLeaderboardData.h"
#include "module/TournamentReward.h"
#include "module/TournamentSettingData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto reply = ServerReply::fnParse(text);
  if (!reply) return 0;
  (void)ServerReply::fnIsSuccess(*reply);
  (void)TournamentReward::fnFromReply(*reply);
  if (const auto setting = TournamentSettingData::fnFromReply(*reply)) {
    if (setting->m_arStage.empty() || setting->m_arAnswerAmount.empty()) __builtin_trap();
    (void)setting->fnStageCount(7);
  }
  if (const auto board = TournamentLeaderboardData::fnFromReply(*reply)) {
    if (board->rows.size() != reply->at("rows").size()) __builtin_trap();
  }
  return 0;
}
