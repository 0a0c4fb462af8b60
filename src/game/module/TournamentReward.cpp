/*
 * Turns a reward reply into the amounts to pay, refusing the whole reward when either amount is
 * bad.
 */
#include "module/TournamentReward.h"

#include "lib/ServerReply.h"
#include "runtime/trace/Trace.h"

std::optional<int> TournamentReward::fnGrant(const nlohmann::json& reply, const char* key) {
  const nlohmann::json* field = ServerReply::fnField(reply, key);
  if (!field) return 0;
  const auto value = ServerReply::fnWholeInt(field);
  if (!value || *value < 0 || *value > MAX_GRANT) {
    rt::tracef("tournament reply: ", key, " ", field->dump(), " is no amount a reward grants");
    return std::nullopt;
  }
  return value;
}

std::optional<TournamentReward> TournamentReward::fnFromReply(const nlohmann::json& reply) {
  // Both amounts are read before the test, so two bad ones leave two traces.
  const auto bonus = fnGrant(reply, "bonus");
  const auto score = fnGrant(reply, "score");
  if (!bonus || !score) {
    rt::trace("tournament reward reply is refused");
    return std::nullopt;
  }
  // The place is read leniently: 3.7 becomes 3, unreadable text 0.
  return TournamentReward{ServerReply::fnInt(ServerReply::fnField(reply, "rank")).value_or(0), *bonus, *score};
}
