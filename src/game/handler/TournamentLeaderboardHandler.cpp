#include "handler/TournamentLeaderboardHandler.h"

#include <utility>

#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "handler/TournamentPendingResults.h"
#include "lib/ServerReply.h"
#include "module/TournamentLeaderboardTime.h"
#include "runtime/net/Url.h"
#include "runtime/trace/Trace.h"

KyHashMap<int, std::shared_ptr<const TournamentLeaderboardData>> TournamentLeaderboardHandler::m_hashLeaderBoardData;

TournamentLeaderboardHandler& TournamentLeaderboardHandler::instance() {
  static TournamentLeaderboardHandler handler;
  return handler;
}

void TournamentLeaderboardHandler::fnGetLeaderboardData(int nMode, rt::Handler<> callFn) {
  fnRequest(nMode, std::move(callFn));
}

// The member id is read again for every request and retry.
std::string TournamentLeaderboardHandler::fnUrl() const { return EnumURL::URL_TOURNAMENT_LEADERBOARD(); }

std::string TournamentLeaderboardHandler::fnParams(const std::string& typeWord) const {
  return rt::Url::encodeSegment(GameConfig::UUID) + "/" + rt::Url::encodeSegment(typeWord);
}

TournamentCacheHandler::Filing TournamentLeaderboardHandler::fnFile(int nMode, const nlohmann::json& reply) {
  if (!ServerReply::fnIsSuccess(reply)) return Filing::Refused;
  auto data = TournamentLeaderboardData::fnFromReply(reply);
  if (!data) return Filing::Refused;
  // Seconds left that are missing, no whole number or beyond any period would hold the screen at
  // 00:00:00 or count down for ever: such a reply is a bad one.
  const nlohmann::json* leftField = ServerReply::fnField(reply, "left");
  const auto left = ServerReply::fnWholeInt(leftField);
  if (!left || *left < 0 || *left > TournamentLeaderboardTime::MAX_LEFT) {
    rt::tracef("tournament leaderboard reply: seconds left ", leftField ? leftField->dump() : "missing",
               " are none a period has");
    return Filing::Bad;
  }
  TournamentLeaderboardTime::left = *left;
  data->periodEnd = TournamentLeaderboardTime::fnPeriodEnd();
  TournamentPendingResults::fnDropEnded(nMode, data->id);
  m_hashLeaderBoardData.put(nMode, std::move(data));
  return Filing::Filed;
}
