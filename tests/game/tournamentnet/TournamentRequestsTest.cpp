// The requests that the nickname panel, the reward panel and the run's screens send: fields, reply
// handling against the stand-in server's state, and the faults.
#include <nlohmann/json.hpp>

#include "TournamentNetFixture.h"
#include "handler/TournamentReconnect.h"
#include "handler/TournamentRequests.h"
#include "support/TraceCapture.h"

namespace {

using Json = nlohmann::json;
using NameCheck = TournamentRequests::NameCheck;

// What a panel hears from its requests.
struct Panel : rt::Owner {
  // Callbacks are logged in the order they arrive. The tests compare the whole list, so a doubled
  // or unexpected callback fails them as well as a missing one.
  std::vector<std::string> log;
  // The panel is the owner of the handler, as in the three makers below; this is what lets a reply
  // be withheld once the panel is destroyed.
  rt::Handler<NameCheck> check() {
    return {this, "check", [this](NameCheck c) {
              log.push_back(c == NameCheck::Free ? "free" : c == NameCheck::Taken ? "taken" : "other");
            }};
  }
  rt::Handler<TournamentRequests::SignUp> signUp() {
    using SignUp = TournamentRequests::SignUp;
    return {this, "sign-up", [this](SignUp s) {
              log.push_back(s == SignUp::Done ? "signed up" : s == SignUp::Taken ? "taken" : "not signed up");
            }};
  }
  // An empty optional is logged as "no reward"; a grant is logged as rank, bonus, score in that
  // order, so rank 1 with bonus 1000 and score 100 reads "reward 1 1000 100".
  rt::Handler<std::optional<TournamentReward>> reward() {
    return {this, "reward", [this](const std::optional<TournamentReward>& r) {
              log.push_back(r ? "reward " + std::to_string(r->rank) + " " + std::to_string(r->bonus) + " " +
                                    std::to_string(r->score)
                              : "no reward");
            }};
  }
  TournamentRequests::FailureCallback failure() {
    // Failures go into the same log as replies, so waitFor ends on either outcome and the
    // comparison after it tells which one came.
    return {this, "failure", [this] { log.push_back("failure"); }};
  }
  // Counts entries since the log was last cleared, not since the last wait: without a clear in
  // between, the second request has to wait for 2.
  bool waitFor(std::size_t n) { return StandInPump::until([&] { return log.size() >= n; }); }
};

// The panel, a member of the derived fixture, is destroyed before the base destructor pumps the
// remaining requests to their end, so a reply arriving there finds its owner gone.
struct TournamentRequestsTest : TournamentNetTest {
  Panel panel;
  // The cached leaderboard of the type, as the screen has it before Go.
  void loadBoard(int type) {
    board().fnGetLeaderboardData(type, listener.note("board"));
    // The target is the log's present size plus one, so a second load waits for its own note and
    // not for that of the first. This relies on the note arriving while pumping, not inside the
    // call above.
    ASSERT_TRUE(heard(listener.log.size() + 1));
  }
  // Whether the server received nothing more within a short wait.
  bool nothingMoreThan(std::size_t n) {
    // The number is the total over all exchanges, including any leaderboard loads made earlier in
    // the test.
    StandInPump::forMs(50);
    return server.requests().size() == n;
  }
};

TEST_F(TournamentRequestsTest, DuplicateCheckAndSignUpSendTheirFieldsAndFollowTheServersNicknames) {
  // The nickname is held under another member id, so both the check and the sign-up of kMember
  // must find it taken.
  server.takeNickname("Taken1", "FEDCBA9876543210");
  TournamentRequests::fnSendDuplicateCheck("Ann", panel.check(), panel.failure());
  TournamentRequests::fnSendDuplicateCheck("Taken1", panel.check(), panel.failure());
  ASSERT_TRUE(panel.waitFor(2));
  // Both checks are under way at once and may be answered in either order; sorting puts "free"
  // before "taken" whichever came first. The bodies below are compared in either order for the
  // same reason.
  std::sort(panel.log.begin(), panel.log.end());
  EXPECT_EQ(panel.log, (std::vector<std::string>{"free", "taken"}));
  const auto checks = server.bodies(Exchange::DuplicateCheck);
  ASSERT_EQ(checks.size(), 2u);
  const Json ann = {{"name", "Ann"}};
  EXPECT_TRUE(checks[0] == ann || checks[1] == ann);

  panel.log.clear();
  // From here each request waits for the reply to the one before, because the order matters: the
  // check of "Ann" answers "taken" only after her sign-up has been done.
  TournamentRequests::fnSendSignUp("Ann", panel.signUp(), panel.failure());
  ASSERT_TRUE(panel.waitFor(1));
  TournamentRequests::fnSendSignUp("Taken1", panel.signUp(), panel.failure());
  ASSERT_TRUE(panel.waitFor(2));
  TournamentRequests::fnSendDuplicateCheck("Ann", panel.check(), panel.failure());
  ASSERT_TRUE(panel.waitFor(3));
  EXPECT_EQ(panel.log, (std::vector<std::string>{"signed up", "taken", "taken"}));
  const auto signUps = server.bodies(Exchange::SignUp);
  ASSERT_EQ(signUps.size(), 2u);
  // The whole object is compared, so an additional field would fail too. Refused sign-ups also
  // count: the body of "Taken1" is the second of the two.
  EXPECT_EQ(signUps[0], (Json{{"id", kMember}, {"name", "Ann"}, {"social_type", 0}}));
  EXPECT_TRUE(signUps[0]["social_type"].is_number());
  // The first request of this test is one of the two duplicate checks, so the method and header
  // are verified on that exchange.
  const auto seen = server.requests().front();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.header("Content-type"), "application/json");
}

// Faults of the two user requests: a reply that does not read is "other" or "not signed up"; no
// answer within 3000 ms and a dropped reply are failures (the panel enters the reconnect protocol).
TEST_F(TournamentRequestsTest, UserRequestFaultsAreOtherRepliesOrFailures) {
  struct Case {
    const char* name;
    StandInFault fault;
    const char* check;
    const char* signUp;
  };
  // The code inside the body decides, not the HTTP status: HTTP 500 with code 200 is accepted,
  // while code 201 is not. Numbers sent as text still read; a status that is missing, null or
  // outside the known values does not.
  const Case cases[] = {
      {"status as text", faultWith([](StandInFault& x) { x.numbersAsText = true; }), "free", "signed up"},
      {"code as text", faultWith([](StandInFault& x) { x.codeAsText = true; }), "free", "signed up"},
      {"code 201", faultWith([](StandInFault& x) { x.code = 201; }), "other", "not signed up"},
      {"no status", faultWith([](StandInFault& x) { x.missing = {"status"}; }), "other", "not signed up"},
      {"status 2", faultWith([](StandInFault& x) { x.set = {{"status", 2}}; }), "other", "not signed up"},
      {"null status", faultWith([](StandInFault& x) { x.nulls = {"status"}; }), "other", "not signed up"},
      {"not JSON", faultWith([](StandInFault& x) { x.notJson = true; }), "other", "not signed up"},
      {"HTTP 500 with code 200", faultWith([](StandInFault& x) { x.status = 500; }), "free", "signed up"},
      {"dropped", faultWith([](StandInFault& x) { x.drop = true; }), "failure", "failure"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh name, since a case that signs up takes its name: with "Name0" used
    // again, the next check would hear "taken" instead of "free".
    const std::string name = "Name" + std::to_string(n++);
    server.setFault(Exchange::DuplicateCheck, c.fault);
    server.setFault(Exchange::SignUp, c.fault);
    panel.log.clear();
    TournamentRequests::fnSendDuplicateCheck(name, panel.check(), panel.failure());
    ASSERT_TRUE(panel.waitFor(1));
    TournamentRequests::fnSendSignUp(name, panel.signUp(), panel.failure());
    ASSERT_TRUE(panel.waitFor(2));
    EXPECT_EQ(panel.log, (std::vector<std::string>{c.check, c.signUp}));
  }
  server.clearFaults();

  // A POST that is not answered within 3000 ms fails like a GET.
  StandInFault late;
  late.delayMs = 300;
  late.times = 1;
  server.setFault(Exchange::DuplicateCheck, late);
  panel.log.clear();
  const double start = time.now();
  TournamentRequests::fnSendDuplicateCheck("Slow", panel.check(), panel.failure());
  // The loop sent one check per case, dropped one included, and left n at 9, so the late request
  // is the tenth. The clock may move only once the server holds it.
  ASSERT_TRUE(received(Exchange::DuplicateCheck, static_cast<int>(n) + 1));
  // Moves the hand clock to exactly 3000 ms after the send, whatever part of that has already
  // passed.
  time.advance(start + 3000 - time.now());
  EXPECT_EQ(panel.log, (std::vector<std::string>{"failure"}));
  // Pumping for 400 outlasts the answer's delay of 300, so the answer has had its chance to arrive
  // before the log is compared again.
  StandInPump::forMs(400);
  EXPECT_EQ(panel.log, (std::vector<std::string>{"failure"})) << "the late answer is ignored";
}

TEST_F(TournamentRequestsTest, TheRewardOfAnEndedPeriodIsGrantedOnceAndItsIdIsOneEncodedSegment) {
  GameConfig::NICKNAME = "Ann";
  server.takeNickname("Ann", kMember);
  loadBoard(101);
  // A copy of the id, because the later loads replace the cached leaderboard and the ended
  // period's id is still needed for the claims.
  const std::string id = cachedBoard(101)->id;
  ASSERT_TRUE(TournamentPendingResults::fnReport(42));  // the best time: first place
  // Waiting for the held bonus shows that the reply has been handled, not merely that the server
  // got the result; the leaderboard loaded next can then list the player.
  ASSERT_TRUE(StandInPump::until([&] { return TournamentAdvanceBonus::fnHeld() == 30; }));

  loadBoard(101);
  ASSERT_TRUE(cachedBoard(101)->self);
  EXPECT_EQ(cachedBoard(101)->self->rank, 1);
  EXPECT_EQ(cachedBoard(101)->self->nickname, "Ann");
  EXPECT_EQ(cachedBoard(101)->self->time, 42);
  EXPECT_EQ(cachedBoard(101)->rows.size(), 13u);
  EXPECT_EQ(cachedBoard(101)->rows.front().nickname, "Ann");

  TournamentRequests::fnSendReward(id, panel.reward(), panel.failure());
  ASSERT_TRUE(panel.waitFor(1));
  EXPECT_EQ(panel.log.back(), "no reward") << "the period still runs";

  server.endPeriod("bronze");
  TournamentRequests::fnSendReward(id, panel.reward(), panel.failure());
  ASSERT_TRUE(panel.waitFor(2));
  // The same claim again: the first one after the period's end used up the reward, so this one
  // must hear "no reward".
  TournamentRequests::fnSendReward(id, panel.reward(), panel.failure());
  ASSERT_TRUE(panel.waitFor(3));
  EXPECT_EQ(panel.log, (std::vector<std::string>{"no reward", "reward 1 1000 100", "no reward"}));
  EXPECT_EQ(server.requests().back().method, "GET");
  EXPECT_EQ(server.requests().back().target, "/tourment/reward/" + std::string(kMember) + "/" + id);
  loadBoard(101);
  EXPECT_NE(cachedBoard(101)->id, id) << "a new period";
  EXPECT_FALSE(cachedBoard(101)->self);

  // Slashes, dots and the space are all escaped: "/" becomes %2F, ".." becomes %2E%2E and " "
  // becomes %20. Left as they are, the slashes would split the id into several path segments.
  TournamentRequests::fnSendReward("a/../b c", panel.reward(), panel.failure());
  ASSERT_TRUE(panel.waitFor(4));
  EXPECT_EQ(server.requests().back().target, "/tourment/reward/" + std::string(kMember) + "/a%2F%2E%2E%2Fb%20c");
}

// A grant is recognised by its code alone: with code 200 and no values, rank, bonus and score each
// read as 0, which is still a reward and not "no reward".
TEST_F(TournamentRequestsTest, RewardFaultsAreNoRewardOrAFailure) {
  struct Case {
    const char* name;
    StandInFault fault;
    const char* heard;
  };
  // The stand-in answers code 404 for a reward it does not hold; a fault code 200 makes it a grant.
  const Case cases[] = {
      {"code 200 without values", faultWith([](StandInFault& x) { x.code = 200; }), "reward 0 0 0"},
      {"code 200 as text", faultWith([](StandInFault& x) { x.code = 200; x.codeAsText = true; }), "reward 0 0 0"},
      {"not JSON", faultWith([](StandInFault& x) { x.notJson = true; }), "no reward"},
      {"dropped", faultWith([](StandInFault& x) { x.drop = true; }), "failure"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.setFault(Exchange::Reward, c.fault);
    panel.log.clear();
    TournamentRequests::fnSendReward("1001", panel.reward(), panel.failure());
    ASSERT_TRUE(panel.waitFor(1));
    EXPECT_EQ(panel.log, (std::vector<std::string>{c.heard}));
  }
  // A refused connection must end in the same failure callback as a reply dropped after the
  // request was received.
  server.setRefused(true);
  panel.log.clear();
  TournamentRequests::fnSendReward("1001", panel.reward(), panel.failure());
  ASSERT_TRUE(panel.waitFor(1));
  EXPECT_EQ(panel.log, (std::vector<std::string>{"failure"}));
}

TEST_F(TournamentRequestsTest, TheRunsReportsCarryTheirFieldsAndTheTournamentIdAsTextEvenWhenItCameAsANumber) {
  StandInFault numbers;
  numbers.textAsNumbers = true;
  numbers.times = 1;
  // The fault lasts for one leaderboard reply, the one loadBoard asks for next, so the id enters
  // the cache from a number and must leave it as text.
  server.setFault(Exchange::Leaderboard, numbers);
  loadBoard(102);
  // The play and result reports take their tournament id from the cached leaderboard of this mode,
  // so it has to match the type just loaded.
  GameConfig::stage_mode = 102;
  const std::string id = server.tournamentId("sliver");
  ASSERT_EQ(cachedBoard(102)->id, id);

  ASSERT_TRUE(TournamentRequests::fnUploadGamePlay(180));
  TournamentRequests::fnUploadBattleLog(3, 75, 2);
  ASSERT_TRUE(TournamentPendingResults::fnReport(140));
  // The three reports are not waited for in turn and may arrive in any order; each must be there
  // before front() is called on its bodies.
  ASSERT_TRUE(received(Exchange::Result, 1));
  ASSERT_TRUE(received(Exchange::Play, 1));
  ASSERT_TRUE(received(Exchange::BattleLog, 1));
  EXPECT_EQ(server.bodies(Exchange::Play).front(),
            (Json{{"member_id", kMember}, {"tournament_id", id}, {"property", 180}}));
  EXPECT_EQ(server.bodies(Exchange::BattleLog).front(),
            (Json{{"member_id", kMember}, {"play_mode", 3}, {"play_time", 75}, {"answer_amount", 2}}));
  // The result names its id field "tourment_id", the play report "tournament_id". The two
  // spellings are part of what is sent and must stay different.
  EXPECT_EQ(server.bodies(Exchange::Result).front(), (Json{{"member_id", kMember}, {"tourment_id", id}, {"time", 140}}));
  for (const auto& r : server.requests()) {
    if (r.method != "POST") continue;
    EXPECT_EQ(r.header("Content-type"), "application/json");
  }
  // Targets are matched in full, so the trailing slash of the log and result paths counts and its
  // absence from the play path does too.
  const std::vector<std::string> paths = {"/tourment/play", "/tourment/log/", "/tourment/"};
  for (const auto& p : paths) {
    bool seen = false;
    for (const auto& r : server.requests()) seen = seen || (r.method == "POST" && r.target == p);
    EXPECT_TRUE(seen) << p;
  }
}

// The fixture empties the leaderboard cache, so type 103 has no tournament id to send; both calls
// report this by returning false.
TEST_F(TournamentRequestsTest, WithoutACachedLeaderboardThePlayAndTheResultAreNotSent) {
  GameConfig::stage_mode = 103;
  EXPECT_FALSE(TournamentRequests::fnUploadGamePlay(10));
  EXPECT_FALSE(TournamentPendingResults::fnReport(10));
  EXPECT_TRUE(nothingMoreThan(0));
}

// The advance bonus of a code-200 result reply is added to the held bonus; any other reply, a
// failure or no reply leaves it, and so does a bonus beyond what one result may grant. The sum
// held stops at that bound too.
TEST_F(TournamentRequestsTest, ResultRepliesAddTheirAdvanceBonusToTheHeldOne) {
  static constexpr int kMax = TournamentReward::MAX_GRANT;
  loadBoard(101);
  struct Case {
    const char* name;
    StandInFault fault;
    int added;
  };
  const Case cases[] = {
      {"code 200", StandInFault{}, 30},
      {"bonus as text", faultWith([](StandInFault& x) { x.numbersAsText = true; }), 30},
      {"code as text", faultWith([](StandInFault& x) { x.codeAsText = true; }), 30},
      {"no bonus", faultWith([](StandInFault& x) { x.missing = {"advance_bonus"}; }), 0},
      {"null bonus", faultWith([](StandInFault& x) { x.nulls = {"advance_bonus"}; }), 0},
      {"negative bonus", faultWith([](StandInFault& x) { x.set = {{"advance_bonus", -500}}; }), 0},
      {"fractional bonus", faultWith([](StandInFault& x) { x.set = {{"advance_bonus", 10.5}}; }), 0},
      {"fractional bonus as text", faultWith([](StandInFault& x) { x.set = {{"advance_bonus", "29.9"}}; }), 0},
      {"code 500", faultWith([](StandInFault& x) { x.code = 500; }), 0},
      {"not JSON", faultWith([](StandInFault& x) { x.notJson = true; }), 0},
      {"dropped", faultWith([](StandInFault& x) { x.drop = true; }), 0},
      {"bonus above the bound", faultWith([](StandInFault& x) { x.set = {{"advance_bonus", kMax + 1}}; }), 0},
  };
  // Starting from 50 shows that bonuses are added and do not replace what is held: the first three
  // cases give 80, 110 and 140, and the sum then stays at 140.
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 50);
  int expected = 50;
  int sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.setFault(Exchange::Result, c.fault);
    TraceCapture traces;
    ASSERT_TRUE(TournamentPendingResults::fnReport(100 + sent));
    ASSERT_TRUE(received(Exchange::Result, ++sent));
    // Receipt by the server is too early to compare, as the reply is still to be handled; and
    // where nothing is added, the held sum gives no change to wait for.
    ASSERT_TRUE(StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; }));
    expected += c.added;
    EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), expected);
    // The case's name is part of the expectation: the trace is due when a bonus is added or the
    // name contains "bonus". "negative bonus" expects the line, "code 500" does not, so renaming a
    // case can change its result.
    EXPECT_EQ(traces.has("data.advance_bonus :"), c.added > 0 || std::string(c.name).find("bonus") != std::string::npos);
  }

  // With 140 held, a bonus of kMax would pass the bound. Ending at kMax tells the accepted bonus
  // from a refused one, which would leave 140.
  server.setFault(Exchange::Result, faultWith([](StandInFault& x) { x.set = {{"advance_bonus", kMax}}; }));
  ASSERT_TRUE(TournamentPendingResults::fnReport(200));
  ASSERT_TRUE(received(Exchange::Result, ++sent));
  ASSERT_TRUE(StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; }));
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), kMax) << "a bonus at the bound is granted, the sum held to it";
}

TEST_F(TournamentRequestsTest, ReleaseTracesCarryNoBodiesAndNoMemberId) {
  TraceCapture traces;
  TournamentRequests::fnSendSignUp("Secretname", panel.signUp(), panel.failure());
  ASSERT_TRUE(panel.waitFor(1));
  // Checked both ways: a debug flavour must show the name and the member id in its traces, any
  // other must show neither.
  EXPECT_EQ(traces.has("Secretname"), rt::kDebugFlavour);
  EXPECT_EQ(traces.has(kMember), rt::kDebugFlavour);
}

// A reply to a panel that has gone reaches nothing.
TEST_F(TournamentRequestsTest, NoReplyReachesAPanelThatIsGone) {
  StandInFault slow;
  // The delay keeps the reply back until the panel has been destroyed below.
  slow.delayMs = 80;
  server.setFault(Exchange::SignUp, slow);
  auto gone = std::make_unique<Panel>();
  TournamentRequests::fnSendSignUp("Zed", gone->signUp(), gone->failure());
  gone.reset();
  // Destroying the panel does not withdraw the request: the server still receives it, and only the
  // reply finds no one to tell. Waiting for it to end makes sure the reply was handled within this
  // test.
  ASSERT_TRUE(received(Exchange::SignUp, 1));
  ASSERT_TRUE(StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; }));
}

}  // namespace
