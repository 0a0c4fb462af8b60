#include "handler/TournamentSettingHandler.h"

#include <utility>

#include "Enum/EnumURL.h"
#include "lib/ServerReply.h"
#include "runtime/net/Url.h"

KyHashMap<int, std::shared_ptr<const TournamentSettingData>> TournamentSettingHandler::m_haspTournamentData;

TournamentSettingHandler& TournamentSettingHandler::instance() {
  static TournamentSettingHandler handler;
  return handler;
}

void TournamentSettingHandler::fnGetSettingByMode(int nMode, rt::Handler<> callFn) { fnRequest(nMode, std::move(callFn)); }

std::string TournamentSettingHandler::fnUrl() const { return EnumURL::URL_TOURNAMENT_CONFIG(); }

std::string TournamentSettingHandler::fnParams(const std::string& typeWord) const {
  return rt::Url::encodeSegment(typeWord);
}

// Without its configuration the screen has no fee and no run to offer: a reply that brings none,
// refused or lacking what the record needs, is a bad one.
TournamentCacheHandler::Filing TournamentSettingHandler::fnFile(int nMode, const nlohmann::json& reply) {
  auto data = ServerReply::fnIsSuccess(reply) ? TournamentSettingData::fnFromReply(reply) : nullptr;
  if (!data) return Filing::Bad;
  m_haspTournamentData.put(nMode, std::move(data));
  return Filing::Filed;
}
