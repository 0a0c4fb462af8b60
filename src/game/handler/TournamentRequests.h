#pragma once
// The tournament's requests that screens and panels send themselves, and what their replies mean:
// the nickname panel's duplicate check and sign-up, the reward panel's reward request, and two
// reports of a run, play and battle log (the result goes through TournamentPendingResults). The
// member id is read from GameConfig when a request goes out. Every reply is judged by its body's "code" (200, as a number or its text); a body that
// is no JSON object, or a code-200 reply without the value the sender needs, counts as another code.
// The callbacks are rt::Handlers: none reaches an owner that is gone.
#include <optional>
#include <string>

#include "module/TournamentReward.h"
#include "runtime/event/Handler.h"

class TournamentRequests {
 public:
  TournamentRequests() = delete;

  // The duplicate check's answer.
  enum class NameCheck {
    Free,   // code 200, status 0
    Taken,  // code 200, status 1
    Other,  // any other reply
  };

  // The sign-up's answer.
  enum class SignUp {
    Done,   // code 200, status 0
    Taken,  // code 200, status 1: another member has had the name since the duplicate check
    Other,  // any other reply
  };

  // Failure of a request that has a failure routine: an I/O error or no answer within 3000 ms
  // (the sender enters the reconnect protocol, TournamentReconnect).
  using FailureCallback = rt::Handler<>;

  // POST "/users/duplicate_name" {name}.
  static void fnSendDuplicateCheck(const std::string& name, rt::Handler<NameCheck> onReply, FailureCallback onFailure);
  // POST "/users/signup/" {id, name, social_type 0}.
  static void fnSendSignUp(const std::string& name, rt::Handler<SignUp> onReply, FailureCallback onFailure);
  // GET "/tourment/reward/" + member id + "/" + tournament id (both percent-encoded); onReply gets
  // the reward of a code-200 reply, none for any other and for a reward out of range.
  static void fnSendReward(const std::string& tournamentId, rt::Handler<std::optional<TournamentReward>> onReply,
                           FailureCallback onFailure);

  // These two reports of a run have no failure routine and their replies are not read; a failed one
  // is lost without a word.
  // POST "/tourment/play" {member_id, tournament_id, property}: the tournament id of the leaderboard
  // cached for the selected type, and the coin total after the fee. False (nothing sent) when no
  // leaderboard is cached for it.
  static bool fnUploadGamePlay(int property);
  // POST "/tourment/log/" {member_id, play_mode, play_time, answer_amount}.
  static void fnUploadBattleLog(int playMode, int playTime, int answerAmount);
};
