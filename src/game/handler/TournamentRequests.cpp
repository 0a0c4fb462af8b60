/*
 * Sends the tournament's name check, sign-up, reward and upload requests. For the first three, the
 * reply body is parsed, checked for success and boiled down to an enum value or an optional
 * reward, which goes to the sender's onReply; a request that fails goes to onFailure instead. The
 * two uploads attach no routines, so their outcome is reported to nobody.
 */
#include "handler/TournamentRequests.h"

#include <utility>

#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "lib/ServerReply.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "runtime/event/Owner.h"
#include "runtime/net/Url.h"
#include "runtime/trace/Trace.h"

namespace {

using Json = nlohmann::json;

// Owner of the reply routines. Those that report to a sender run through the sender's own handler,
// which does not run once its owner is gone; the result's reply counts after every screen has gone.
const rt::Owner& requests() {
  static const rt::Owner owner;
  return owner;
}

// The parsed body of a code-200 reply; none for any other.
std::optional<Json> success(const std::string& body) {
  auto reply = ServerReply::fnParse(body);
  // A body that cannot be parsed and a reply with another code both come out as none, so a sender
  // sees no difference between them.
  if (!reply || !ServerReply::fnIsSuccess(*reply)) return std::nullopt;
  return reply;
}

// Passes a missing reply on as a missing status, so callers can chain it straight after success().
std::optional<int> status(const std::optional<Json>& reply) {
  if (!reply) return std::nullopt;
  return ServerReply::fnInt(ServerReply::fnField(*reply, "status"));
}

// The tournament id of the leaderboard cached for the selected type.
std::optional<std::string> selectedTournamentId() {
  const auto data = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  // No leaderboard cached for the type means there is no id to send.
  if (!data) return std::nullopt;
  return data->id;
}

// A POST whose failure, of either kind, goes to one routine.
void postWithFailure(const std::string& url, const Json& body, const TournamentRequests::FailureCallback& onFailure,
                     HttpHelper::CompleteCallback onComplete) {
  // The same routine fills both failure places, so the sender cannot tell which kind it was.
  HttpHelper::post(url, body, onFailure, {}, onFailure, std::move(onComplete));
}

}  // namespace

void TournamentRequests::fnSendDuplicateCheck(const std::string& name, rt::Handler<NameCheck> onReply,
                                              FailureCallback onFailure) {
  postWithFailure(EnumURL::URL_NICKNAME_CHECK(), Json{{"name", name}}, onFailure,
                  {&requests(), "duplicate-check", [onReply](const std::string& body) {
                     // An empty optional equals neither 0 nor 1, so a refused reply, a missing
                     // status and a status such as 7 all end as Other. The sender gets an answer
                     // in each case.
                     const auto s = status(success(body));
                     onReply(s == 0 ? NameCheck::Free : s == 1 ? NameCheck::Taken : NameCheck::Other);
                   }});
}

void TournamentRequests::fnSendSignUp(const std::string& name, rt::Handler<SignUp> onReply, FailureCallback onFailure) {
  postWithFailure(EnumURL::URL_USER_SIGN_UP(), Json{{"id", GameConfig::UUID}, {"name", name}, {"social_type", 0}},
                  onFailure, {&requests(), "sign-up", [onReply](const std::string& body) {
                    const auto s = status(success(body));
                    // Read as in the duplicate check: 0 is Done, 1 is Taken, and the rest, a
                    // refused reply included, is Other.
                    onReply(s == 0 ? SignUp::Done : s == 1 ? SignUp::Taken : SignUp::Other);
                  }});
}

void TournamentRequests::fnSendReward(const std::string& tournamentId,
                                      rt::Handler<std::optional<TournamentReward>> onReply, FailureCallback onFailure) {
  HttpHelper::get(EnumURL::URL_TOURNAMENT_REWARD(),
                  rt::Url::encodeSegment(GameConfig::UUID) + "/" + rt::Url::encodeSegment(tournamentId), onFailure, {},
                  onFailure, {&requests(), "reward", [onReply](const std::string& body) {
                    const auto reply = success(body);
                    // None reaches the sender both for a refused reply and for one that
                    // fnFromReply makes no reward of; a failed connection goes to onFailure
                    // instead.
                    onReply(reply ? TournamentReward::fnFromReply(*reply) : std::nullopt);
                  }});
}

bool TournamentRequests::fnUploadGamePlay(int property) {
  const auto id = selectedTournamentId();
  if (!id) return false;
  HttpHelper::post(EnumURL::URL_TOURNAMENT_PLAY(),
                   Json{{"member_id", GameConfig::UUID}, {"tournament_id", *id}, {"property", property}});
  // True says that the post was handed over, not that the server received it.
  return true;
}

// Unlike fnUploadGamePlay, this carries no tournament id, so it is sent whether or not a
// leaderboard is cached.
void TournamentRequests::fnUploadBattleLog(int playMode, int playTime, int answerAmount) {
  HttpHelper::post(EnumURL::URL_TOURNAMENT_BATTLE_LOG(), Json{{"member_id", GameConfig::UUID},
                                                              {"play_mode", playMode},
                                                              {"play_time", playTime},
                                                              {"answer_amount", answerAmount}});
}
