/*
 * Builds a leaderboard record from a reply and tells whether its period has ended. periodEnd stays
 * 0 here, so a record counts as over until its end is set.
 */
#include "module/TournamentLeaderboardData.h"

#include "lib/ServerReply.h"
#include "module/TournamentLeaderboardTime.h"

std::shared_ptr<TournamentLeaderboardData> TournamentLeaderboardData::fnFromReply(const nlohmann::json& reply) {
  const nlohmann::json* rows = ServerReply::fnField(reply, "rows");
  if (!rows || !rows->is_array()) return nullptr;
  auto data = std::make_shared<TournamentLeaderboardData>();
  data->id = ServerReply::fnText(ServerReply::fnField(reply, "id")).value_or("");
  // A row that is no object still adds an entry, with every value absent, so positions match the
  // server's list.
  for (const auto& row : *rows) data->rows.push_back(TournamentLeaderboardRow::fnFromJson(row));
  if (const nlohmann::json* self = ServerReply::fnField(reply, "self"); self && self->is_object())
    data->self = TournamentLeaderboardRow::fnFromJson(*self);
  return data;
}

bool TournamentLeaderboardData::fnPeriodOver() const { return TournamentLeaderboardTime::fnNowUtc() >= periodEnd; }
