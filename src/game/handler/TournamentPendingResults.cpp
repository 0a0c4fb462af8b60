/*
 * Keeps tournament results in the store as a JSON list and posts them to the server. A new result
 * is written to the list first and then posted; while its post runs it also stands in an in-memory
 * list, which stops a resend from posting it twice. A success reply takes it off both lists, while
 * a failure or a refusal takes it off the in-memory one and leaves the stored entry for the next
 * resend. Changes to the stored list read it whole, alter the copy and write it back.
 */
#include "handler/TournamentPendingResults.h"

#include <algorithm>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumTournamentType.h"
#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "handler/TournamentAdvanceBonus.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "lib/ServerReply.h"
#include "module/TournamentLeaderboardTime.h"
#include "module/TournamentReward.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/event/Owner.h"
#include "runtime/trace/Trace.h"

namespace {

using Json = nlohmann::json;
using Result = TournamentPendingResults::Result;

// Owner of the reply routines: a result's answer counts after every screen has gone.
const rt::Owner& results() {
  static const rt::Owner owner;
  return owner;
}

// The results posted and not yet answered, failed or timed out (in memory: a new process has none).
std::vector<Result>& underWay() {
  static std::vector<Result> posted;
  return posted;
}

void fnEnded(const Result& result) {
  auto& posted = underWay();
  // Erases one match, not all: two runs with the same type, id, time and period end compare equal,
  // and each post under way has its own entry here.
  if (const auto it = std::find(posted.begin(), posted.end(), result); it != posted.end()) posted.erase(it);
}

// A number of seconds that an int64 holds, cut toward zero; none beyond its range.
std::optional<std::int64_t> fnSeconds(std::optional<double> value) {
  // 2^63 is exact as a double while the largest int64 is not, so the upper bound is exclusive and
  // the lower one inclusive. The negated test also turns away NaN, which fails both comparisons.
  // 1700000000.9 comes out as 1700000000.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!value || !(*value >= -kLimit && *value < kLimit)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

// A stored entry as a result; none when a field is missing, of another form or out of range.
std::optional<Result> fnFromJson(const Json& entry) {
  const auto nMode = ServerReply::fnInt(ServerReply::fnField(entry, "type"));
  const auto id = ServerReply::fnText(ServerReply::fnField(entry, "tourment_id"));
  const auto time = ServerReply::fnInt(ServerReply::fnField(entry, "time"));
  const auto end = fnSeconds(ServerReply::fnNumber(ServerReply::fnField(entry, "period_end")));
  if (!nMode || !EnumTournamentType::fnIsType(*nMode) || !id || !time || !end) return std::nullopt;
  return Result{*nMode, *id, *time, *end};
}

// Drops the oldest results of each type beyond MAX_KEPT_PER_TYPE (the list runs oldest first), with
// a trace; how many it dropped.
std::size_t fnDropOldest(std::vector<Result>& results) {
  std::map<int, std::size_t> newer;  // per type, the results kept so far from the newest end
  std::vector<Result> kept;
  // Walks from the newest end, so the count per type reaches the limit at the older entries. With
  // 22 results of type 101 and 3 of type 102, the two oldest of 101 are left out and n is 2.
  for (auto it = results.rbegin(); it != results.rend(); ++it)
    if (++newer[it->nMode] <= TournamentPendingResults::MAX_KEPT_PER_TYPE) kept.push_back(*it);
  const std::size_t n = results.size() - kept.size();
  if (n == 0) return 0;
  // The walk collected the newest first; callers rely on the list running oldest first.
  std::reverse(kept.begin(), kept.end());
  results = std::move(kept);
  rt::tracef("tournament results beyond ", TournamentPendingResults::MAX_KEPT_PER_TYPE,
             " of a type: the oldest dropped unsent: ", n);
  return n;
}

}  // namespace

std::vector<Result> TournamentPendingResults::fnKept() {
  std::vector<Result> out;
  const auto stored = LocalSaver::instance().getValue(EnumLocalSave::TOURNAMENT_PENDING_RESULTS);
  // A stored value that is not text reads as nothing kept, the same as no value.
  const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
  if (!text) return out;
  // With exceptions turned off, broken text gives a discarded value, which is no array and so ends
  // in the trace below.
  const Json list = Json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    rt::trace("tournament results kept in the store are no list: none is sent again");
    return out;
  }
  for (const auto& entry : list) {
    if (auto result = fnFromJson(entry)) {
      out.push_back(std::move(*result));
    } else {
      rt::tracef("tournament result kept in the store is unreadable, dropped: ", entry.dump());
    }
  }
  // Reading can write: a trimmed list is saved at once, so the next read does not trim it again.
  // Unreadable entries alone cause no save; they are traced on each read until some later change
  // rewrites the list.
  if (fnDropOldest(out) > 0) fnKeep(out);
  return out;
}

// Writes the whole list over the stored one. The keys have to match those fnFromJson reads, or
// every entry would be dropped at the next read.
void TournamentPendingResults::fnKeep(const std::vector<Result>& kept) {
  Json list = Json::array();
  for (const auto& r : kept)
    list.push_back({{"type", r.nMode}, {"tourment_id", r.tournamentId}, {"time", r.time}, {"period_end", r.periodEnd}});
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PENDING_RESULTS, list.dump());
}

bool TournamentPendingResults::fnReport(int time, rt::Handler<> onArrived) {
  const auto board = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  if (!board) return false;
  const Result result{GameConfig::stage_mode, board->id, time, TournamentLeaderboardTime::fnPeriodEnd()};
  auto kept = fnKept();
  // Appended last, the new result counts as the newest: with 20 of its type already kept, the
  // oldest goes and this one stays.
  kept.push_back(result);
  fnDropOldest(kept);
  fnKeep(kept);
  fnPost(result, std::move(onArrived));
  return true;
}

void TournamentPendingResults::fnResendOpen() {
  const std::int64_t now = TournamentLeaderboardTime::fnNowUtc();
  // A period ending exactly now counts as over. This runs before the loop below, so no ended
  // result is posted.
  if (const auto n = fnDropIf([now](const Result& r) { return r.periodEnd <= now; }))
    rt::tracef("tournament results of ended periods dropped unsent: ", n);
  for (const auto& result : fnKept())
    if (std::find(underWay().begin(), underWay().end(), result) == underWay().end()) fnPost(result, {});
}

void TournamentPendingResults::fnDropEnded(int nMode, const std::string& currentId) {
  if (const auto n = fnDropIf([&](const Result& r) { return r.nMode == nMode && r.tournamentId != currentId; }))
    rt::tracef("tournament results of type ", nMode, " from ended tournaments dropped unsent: ", n);
}

std::size_t TournamentPendingResults::fnDropIf(const std::function<bool(const Result&)>& bEnded) {
  auto kept = fnKept();
  const auto over = std::remove_if(kept.begin(), kept.end(), bEnded);
  // Counted before the erase, which makes `over` invalid. When nothing was picked, the store is
  // not written.
  const auto n = static_cast<std::size_t>(kept.end() - over);
  if (n == 0) return 0;
  kept.erase(over, kept.end());
  fnKeep(kept);
  return n;
}

void TournamentPendingResults::fnPost(const Result& result, rt::Handler<> onArrived) {
  // Entered before the request goes out, so that whichever routine ends it finds the entry to
  // remove. The routines hold their own copy of the result, since they run after this call has
  // returned.
  underWay().push_back(result);
  const rt::Handler<> failed{&results(), "result-failed", [result] {
                               fnEnded(result);
                               rt::trace("tournament result has not reached the server: kept to send again");
                             }};
  HttpHelper::post(EnumURL::URL_TOURNAMENT_UPLOAD_RESULT(),
                   Json{{"member_id", GameConfig::UUID}, {"tourment_id", result.tournamentId}, {"time", result.time}},
                   failed, {}, failed,
                   {&results(), "result", [result, onArrived = std::move(onArrived)](const std::string& body) {
                      fnAnswered(result, body, onArrived);
                    }});
}

void TournamentPendingResults::fnAnswered(const Result& result, const std::string& body, const rt::Handler<>& onArrived) {
  // Comes before the checks, so a refused result no longer counts as under way and the next
  // fnResendOpen can post it again.
  fnEnded(result);
  const auto reply = ServerReply::fnParse(body);
  if (!reply || !ServerReply::fnIsSuccess(*reply)) {
    rt::trace("tournament result not taken by the server: kept to send again while its period is open");
    return;
  }
  const auto granted = TournamentReward::fnGrant(*reply, "advance_bonus");
  if (!granted) rt::trace("tournament result reply: its advance bonus is refused, none is kept");
  // A refused bonus counts as 0 and the result is still forgotten below: the server has taken it,
  // and only the bonus is lost.
  const int bonus = granted.value_or(0);
  rt::tracef("data.advance_bonus :", bonus);
  // The bonus is kept and the result forgotten in one saved step: a kill between them neither loses
  // the bonus nor sends the result again for a second one.
  LocalSaver::instance().inOneStep([&] {
    if (bonus > 0) TournamentAdvanceBonus::fnAdd(bonus);
    // Read afresh, because the list may have changed while the post was under way. The result may
    // itself be gone, dropped as ended or as one of the oldest; its bonus has been added all the
    // same.
    auto kept = fnKept();
    if (const auto it = std::find(kept.begin(), kept.end(), result); it != kept.end()) {
      kept.erase(it);
      fnKeep(kept);
    }
  });
  // Runs after the saved step, so a routine that reads the held bonus finds this one included.
  onArrived();
}
