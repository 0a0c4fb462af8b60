/*
 * Gives TournamentCacheHandler the address, parameters and filing step of the leaderboard request.
 * Filing a reply also updates the shared period count and drops kept results of the type's other
 * tournaments. The cached board in turn supplies the tournament id under which
 * TournamentPendingResults reports a result.
 */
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

bool TournamentLeaderboardHandler::fnFile(int nMode, const nlohmann::json& reply) {
  auto data = TournamentLeaderboardData::fnFromReply(reply);
  // Leaves before anything shared is touched, so an incomplete reply changes neither the period
  // count, the kept results nor the cached board.
  if (!data) return false;
  // A reply without a readable `left` leaves the period's count as it was rather than ending it.
  if (const auto left = ServerReply::fnInt(ServerReply::fnField(reply, "left"))) {
    TournamentLeaderboardTime::left = *left;
  } else {
    rt::trace("tournament leaderboard reply has no seconds left: the period count stays");
  }
  // Read after `left` is set, so that this reply's count is the one in force.
  data->periodEnd = TournamentLeaderboardTime::fnPeriodEnd();
  // Must precede the move below, which empties `data`.
  TournamentPendingResults::fnDropEnded(nMode, data->id);
  m_hashLeaderBoardData.put(nMode, std::move(data));
  return true;
}
