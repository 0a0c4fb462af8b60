/*
 * Reads one reward entry; each value is read by itself, so a bad one leaves the others intact.
 */
#include "module/TournamentRewardEntry.h"

#include "lib/ServerReply.h"

TournamentRewardEntry TournamentRewardEntry::fnFromJson(const nlohmann::json& entry) {
  return {ServerReply::fnInt(ServerReply::fnField(entry, "rank")), ServerReply::fnInt(ServerReply::fnField(entry, "score")),
          ServerReply::fnInt(ServerReply::fnField(entry, "bonus"))};
}
