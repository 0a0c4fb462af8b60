/*
 * Reads one standing field by field; a row that is no object gives all three values absent.
 */
#include "module/TournamentLeaderboardRow.h"

#include "lib/ServerReply.h"

TournamentLeaderboardRow TournamentLeaderboardRow::fnFromJson(const nlohmann::json& row) {
  return {ServerReply::fnInt(ServerReply::fnField(row, "rank")), ServerReply::fnText(ServerReply::fnField(row, "nickname")),
          ServerReply::fnInt(ServerReply::fnField(row, "time"))};
}
