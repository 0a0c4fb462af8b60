#include "module/TournamentReward.h"

#include "lib/ServerReply.h"

TournamentReward TournamentReward::fnFromReply(const nlohmann::json& reply) {
  return {ServerReply::fnInt(ServerReply::fnField(reply, "rank")).value_or(0),
          ServerReply::fnInt(ServerReply::fnField(reply, "bonus")).value_or(0),
          ServerReply::fnInt(ServerReply::fnField(reply, "score")).value_or(0)};
}
