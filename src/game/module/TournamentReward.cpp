#include "module/TournamentReward.h"

#include "lib/ServerReply.h"
#include "runtime/trace/Trace.h"

namespace {

// A granted amount: 0 when the reply lacks it, none when it is out of range or unreadable.
std::optional<int> fnGrant(const nlohmann::json& reply, const char* key) {
  const nlohmann::json* field = ServerReply::fnField(reply, key);
  if (!field) return 0;
  const auto value = ServerReply::fnInt(field);
  if (!value || *value < 0 || *value > TournamentReward::MAX_GRANT) {
    rt::tracef("tournament reward reply: ", key, " ", field->dump(), " is no amount a reward grants: the reply is refused");
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<TournamentReward> TournamentReward::fnFromReply(const nlohmann::json& reply) {
  const auto bonus = fnGrant(reply, "bonus");
  const auto score = fnGrant(reply, "score");
  if (!bonus || !score) return std::nullopt;
  return TournamentReward{ServerReply::fnInt(ServerReply::fnField(reply, "rank")).value_or(0), *bonus, *score};
}
