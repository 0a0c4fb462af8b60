#pragma once
// The results of tournament runs until the game server has taken them. A run's result (its type,
// tournament id and total time) is kept in the store ("TOURNAMENT_PENDING_RESULTS") before it is
// posted, and dropped once the server answers it with code 200 (its advance bonus kept in the same
// saved step) or once its period is over. A result that failed, or that the server refused, is sent
// again when the tournament screen is next built while its period is still open. At most
// MAX_KEPT_PER_TYPE results of a type are kept, the newest. Battle logs and the play report are not
// kept: they stay fire-and-forget.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/event/Handler.h"

class TournamentPendingResults {
 public:
  TournamentPendingResults() = delete;

  // The most results of one type kept at once: a server that keeps refusing them while its period
  // runs long cannot make the list grow without end.
  static constexpr std::size_t MAX_KEPT_PER_TYPE = 20;

  struct Result {
    int nMode = 0;             // tournament type, 101 to 103
    std::string tournamentId;  // the id the result is posted with (`tourment_id`)
    int time = 0;              // the run's total seconds
    std::int64_t periodEnd = 0;  // when the result's period ends, in UTC seconds
    bool operator==(const Result&) const = default;
  };

  // Keeps the result of a run of the selected type, with the tournament id of the leaderboard cached
  // for it and the period's end from the seconds left, and posts it (POST "/tourment/" {member_id,
  // tourment_id, time}). onArrived runs once the server has taken it (code 200), even after the
  // stage screen has gone unless its owner has. False (nothing kept or sent) when no leaderboard is
  // cached for the type.
  static bool fnReport(int time, rt::Handler<> onArrived = {});
  // The tournament screen's build: drops the results whose period is over and posts the others
  // again, unless one is still under way.
  static void fnResendOpen();
  // A code-200 leaderboard names the type's running tournament: the type's results of every other
  // tournament belong to an ended period and are dropped.
  static void fnDropEnded(int nMode, const std::string& currentId);
  // The results kept, oldest first (a stored value that is no list of results reads as none kept;
  // a stored list beyond MAX_KEPT_PER_TYPE of a type loses its oldest ones).
  static std::vector<Result> fnKept();

 private:
  static void fnPost(const Result& result, rt::Handler<> onArrived);
  static void fnAnswered(const Result& result, const std::string& body, const rt::Handler<>& onArrived);
  static void fnKeep(const std::vector<Result>& results);
  // Drops the kept results that `bEnded` picks; how many it dropped.
  static std::size_t fnDropIf(const std::function<bool(const Result&)>& bEnded);
};
