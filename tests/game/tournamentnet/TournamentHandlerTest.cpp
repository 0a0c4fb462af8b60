// The configuration and leaderboard handlers against the stand-in server: their requests, the caches
// per type, replies in either order and across type switches, and every fault the server can show.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "TournamentNetFixture.h"
#include "lib/ServerReply.h"
#include "support/TraceCapture.h"

namespace {

using Json = nlohmann::json;

// Six requests, one per handler and type, are started before the first wait, so the replies have
// to be sorted into the right caches while others are still open.
TEST_F(TournamentNetTest, EachHandlerSendsItsGetAndFilesTheReplyUnderItsType) {
  GameConfig::UUID = "AB CD/../EF";  // a member id is one encoded path segment, whatever it holds
  for (const int type : {101, 102, 103}) {
    config().fnGetSettingByMode(type, listener.note("config"));
    board().fnGetLeaderboardData(type, listener.note("board"));
  }
  ASSERT_TRUE(heard(6));
  std::vector<std::string> targets;
  for (const auto& r : server.requests()) {
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.body, "");
    targets.push_back(r.target);
  }
  // The targets are searched rather than compared by position, so the check does not depend on the
  // order in which the requests reached the server.
  for (const char* word : {"bronze", "sliver", "gold"}) {
    EXPECT_NE(std::find(targets.begin(), targets.end(), std::string("/tourment/config/") + word), targets.end()) << word;
    // The space becomes %20, each slash %2F and even the dots %2E, so the "/../" inside the id
    // cannot add or remove a path segment.
    EXPECT_NE(std::find(targets.begin(), targets.end(), std::string("/tourment/AB%20CD%2F%2E%2E%2FEF/") + word),
              targets.end())
        << word;
  }
  const int fees[] = {100, 300, 500};
  for (const int type : {101, 102, 103}) {
    ASSERT_TRUE(cachedConfig(type)) << type;
    ASSERT_TRUE(cachedBoard(type)) << type;
    // The fees are listed in type order, so type - 101 is the index: type 102 reads fees[1], which
    // is 300.
    EXPECT_EQ(cachedConfig(type)->m_intFee, fees[type - 101]);
    EXPECT_EQ(cachedBoard(type)->id, server.tournamentId(EnumTournamentType::fnTypeWord(type)));
    EXPECT_EQ(cachedBoard(type)->rows.size(), 12u);
  }
  EXPECT_EQ(cachedConfig(101)->m_arStage, (std::vector<int>{3, 2, 0, 0, 0, 0}));
  EXPECT_EQ(cachedConfig(101)->m_objRewards.size(), 5u);
  // There is one count for all types, not one per cache entry. The margin of 2 accepts a value
  // that is slightly off 3600 when it is read.
  EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
  EXPECT_EQ(listener.timeOuts, 0);
}

// The callback slot holds the latest request's routine, and each reply runs it once; each reply
// fills only the cache of the type it was asked for.
TEST_F(TournamentNetTest, RepliesInEitherOrderAndAcrossATypeSwitchFillOnlyTheirOwnTypesCache) {
  // The delay of 300 ms is what turns the order round: the request sent first is answered last.
  // The same fault is used again for the leaderboard below.
  StandInFault slow;
  slow.delayMs = 300;
  slow.times = 1;
  server.setFault(Exchange::Config, slow);
  config().fnGetSettingByMode(101, listener.note("config"));
  board().fnGetLeaderboardData(101, listener.note("board"));
  ASSERT_TRUE(heard(2));
  // Each handler has its own callback slot: the leaderboard request did not displace the
  // configuration's routine, which still runs under its own label.
  EXPECT_EQ(listener.log, (std::vector<std::string>{"board", "config"})) << "the leaderboard answered first";
  EXPECT_TRUE(cachedConfig(101));

  // Bronze's leaderboard is still in flight when the player switches to gold.
  listener.log.clear();
  // Without this the bronze record from the first half would satisfy the check below even if the
  // delayed reply were never filed.
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
  server.setFault(Exchange::Leaderboard, slow);
  board().fnGetLeaderboardData(101, listener.note("bronze board"));
  // The count is 2 because the first half already sent one leaderboard request. Waiting here makes
  // sure that bronze's request has reached the server before gold's is sent.
  ASSERT_TRUE(received(Exchange::Leaderboard, 2));
  // From here on the current mode is gold, yet the bronze reply still has to be filed under 101,
  // the type it was requested with.
  GameConfig::stage_mode = 103;
  board().fnGetLeaderboardData(103, listener.note("gold board"));
  ASSERT_TRUE(heard(2));
  // Gold's request replaced the routine in the slot, so bronze's late reply runs gold's routine
  // too. That gives two entries with the same label and none for "bronze board".
  EXPECT_EQ(listener.log, (std::vector<std::string>{"gold board", "gold board"}));
  ASSERT_TRUE(cachedBoard(101));
  ASSERT_TRUE(cachedBoard(103));
  EXPECT_EQ(cachedBoard(101)->id, server.tournamentId("bronze"));
  EXPECT_EQ(cachedBoard(103)->id, server.tournamentId("gold"));
  EXPECT_FALSE(cachedBoard(102));
}

TEST_F(TournamentNetTest, ALateReplyFillsTheCacheButNeverReachesAnOwnerThatIsGone) {
  StandInFault slow;
  slow.delayMs = 100;
  server.setFault(Exchange::Config, slow);
  auto screen = std::make_unique<Listener>();
  config().fnGetSettingByMode(102, screen->note("config"));
  // The owner goes while its reply is still held back by the delay, so the reply finds the cache
  // but no one to call.
  screen.reset();
  // No callback can be expected here, so the wait watches the cache itself.
  ASSERT_TRUE(StandInPump::until([&] { return cachedConfig(102) != nullptr; }));
  EXPECT_TRUE(listener.log.empty());
}

// The second call passes 0, which names no type. The request goes out for 102 again and its
// callback runs, but nothing is filed under 0.
TEST_F(TournamentNetTest, ANumberThatIsNoTypeKeepsTheLatestType) {
  board().fnGetLeaderboardData(102, listener.note("one"));
  ASSERT_TRUE(heard(1));
  board().fnGetLeaderboardData(0, listener.note("two"));
  ASSERT_TRUE(heard(2));
  EXPECT_EQ(server.requests().back().target, std::string("/tourment/") + kMember + "/sliver");
  EXPECT_TRUE(cachedBoard(102));
  EXPECT_FALSE(cachedBoard(0));
}

// What a reply comes to: its record filed, nothing filed with the callback run, or a bad reply that
// waits in the reconnect protocol like a failed request (a time-out announcement, no callback).
enum class Outcome { Filed, Refused, Bad };

// Sends both GETs for bronze and checks what each came to.
void expectOutcomes(TournamentNetTest& t, Outcome config, Outcome board) {
  EventManager::instance().destroy();
  EventManager::instance().register_(QXEvent::QX_CONNECT_TIME_OUT_EVENT,
                                     {&t.listener, "time-out", [&t](rt::Event&) { ++t.listener.timeOuts; }});
  t.listener.log.clear();
  t.listener.timeOuts = 0;
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
  TournamentLeaderboardTime::left = -7;
  TournamentNetTest::config().fnGetSettingByMode(101, t.listener.note("config"));
  TournamentNetTest::board().fnGetLeaderboardData(101, t.listener.note("board"));
  ASSERT_TRUE(t.heard(2));
  StandInPump::forMs(20);
  std::vector<std::string> called;
  if (config != Outcome::Bad) called.push_back("config");
  if (board != Outcome::Bad) called.push_back("board");
  std::sort(t.listener.log.begin(), t.listener.log.end());
  std::sort(called.begin(), called.end());
  EXPECT_EQ(t.listener.log, called);
  EXPECT_EQ(t.listener.timeOuts, (config == Outcome::Bad) + (board == Outcome::Bad));
  EXPECT_EQ(TournamentNetTest::cachedConfig(101) != nullptr, config == Outcome::Filed);
  EXPECT_EQ(TournamentNetTest::cachedBoard(101) != nullptr, board == Outcome::Filed);
  if (board != Outcome::Filed) {
    EXPECT_EQ(TournamentLeaderboardTime::left, -7) << "left stays";
  }
}

// Every fault switch on both GETs. A configuration reply that brings no configuration is a bad
// one; a leaderboard refused by its code is answered and files nothing.
TEST_F(TournamentNetTest, EveryFaultOfTheServerEndsInAFiledRecordAnUnfiledOneOrTheReconnectProtocol) {
  struct Case {
    const char* name;
    StandInFault fault;
    Outcome config;
    Outcome board;
  };
  using enum Outcome;
  const Case cases[] = {
      {"code 500 in the body", faultWith([](StandInFault& x) { x.code = 500; }), Bad, Refused},
      {"code 201", faultWith([](StandInFault& x) { x.code = 201; }), Bad, Refused},
      {"code as text", faultWith([](StandInFault& x) { x.codeAsText = true; }), Filed, Filed},
      {"numbers as text", faultWith([](StandInFault& x) { x.numbersAsText = true; }), Filed, Filed},
      {"text as numbers", faultWith([](StandInFault& x) { x.textAsNumbers = true; }), Filed, Filed},
      {"HTTP 500 with a code-200 body", faultWith([](StandInFault& x) { x.status = 500; }), Filed, Filed},
      {"not JSON", faultWith([](StandInFault& x) { x.notJson = true; }), Bad, Bad},
      {"an HTML error page", faultWith([](StandInFault& x) { x.status = 502; x.notJson = true; }), Bad, Bad},
      {"a redirect", faultWith([](StandInFault& x) { x.status = 302; x.notJson = true; }), Bad, Bad},
      {"no code", faultWith([](StandInFault& x) { x.missing = {"code"}; }), Bad, Refused},
      {"null code", faultWith([](StandInFault& x) { x.nulls = {"code"}; }), Bad, Refused},
      {"dropped mid-reply", faultWith([](StandInFault& x) { x.drop = true; }), Bad, Bad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.setFault(Exchange::Config, c.fault);
    server.setFault(Exchange::Leaderboard, c.fault);
    expectOutcomes(*this, c.config, c.board);
    if (c.config == Filed) {
      EXPECT_EQ(cachedConfig(101)->m_intFee, 100);
      EXPECT_EQ(cachedConfig(101)->m_arStage, (std::vector<int>{3, 2, 0, 0, 0, 0}));
    }
    if (c.board == Filed) {
      EXPECT_EQ(cachedBoard(101)->id, server.tournamentId("bronze")) << "an id sent as a number is held as text";
      EXPECT_EQ(cachedBoard(101)->rows.front().time, 106);
      EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
    }
  }
}

// A code-200 reply that lacks what its record needs files nothing: a configuration without its
// lists, or a leaderboard without its seconds left, is a bad reply; a leaderboard without rows is
// answered. Fields a record can do without read empty.
TEST_F(TournamentNetTest, MissingAndNullFieldsFileNothingOnlyWhereTheRecordNeedsThem) {
  struct Case {
    const char* path;
    bool nullInstead;
    Outcome config;
    Outcome board;
  };
  using enum Outcome;
  const Case cases[] = {
      {"configs", false, Bad, Filed},       {"configs.stage", false, Bad, Filed},
      {"configs.answer_amount", true, Bad, Filed}, {"configs.fee", false, Filed, Filed},
      {"rewards", true, Filed, Filed},      {"rows", false, Filed, Refused},
      {"rows", true, Filed, Refused},       {"self", false, Filed, Filed},
      {"id", true, Filed, Filed},           {"left", false, Filed, Bad},
      {"left", true, Filed, Bad},           {"rows.0.nickname", true, Filed, Filed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.nullInstead ? " null" : " missing"));
    StandInFault fault;
    (c.nullInstead ? fault.nulls : fault.missing) = {c.path};
    server.setFault(Exchange::Config, fault);
    server.setFault(Exchange::Leaderboard, fault);
    expectOutcomes(*this, c.config, c.board);
    if (c.board == Filed) {
      EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
    }
  }
  ASSERT_TRUE(cachedBoard(101));
  EXPECT_FALSE(cachedBoard(101)->rows[0].nickname);
  ASSERT_TRUE(cachedConfig(101));
}

// Seconds left must be a whole number from 0 to 400 days, and a fee a whole number: any other value
// makes the reply a bad one, whatever form it comes in.
TEST_F(TournamentNetTest, SecondsLeftAndFeesThatAreNoWholeNumberInRangeMakeABadReply) {
  const Json configs = {{"type", "bronze"}, {"stage", "3,2,0,0,0,0"}, {"answer_amount", "1,2,2,3,3,4"}};
  struct Case {
    const char* name;
    Json left;
    Json fee;
    Outcome config;
    Outcome board;
  };
  using enum Outcome;
  const int max = TournamentLeaderboardTime::MAX_LEFT;
  const Case cases[] = {
      {"whole, at the bounds", 0, 1, Filed, Filed},
      {"the most seconds, fee as text", max, "30", Filed, Filed},
      {"whole reals", 3600.0, 30.0, Filed, Filed},
      {"seconds as text", "3600", 30, Filed, Filed},
      {"huge", 1e12, 1e12, Bad, Bad},
      {"one past the bound", max + 1, 4000000000LL, Bad, Bad},
      {"negative", -1, -1, Filed, Bad},
      {"fractions", 3600.5, 99.9, Bad, Bad},
      {"fractions as text", "3600.5", "10.5", Bad, Bad},
      {"no numbers", "soon", "lots", Bad, Bad},
      {"of other types", Json::array(), Json::object(), Bad, Bad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json withFee = configs;
    withFee["fee"] = c.fee;
    server.setFault(Exchange::Config, StandInFault{.set = {{"configs", withFee}}});
    server.setFault(Exchange::Leaderboard, StandInFault{.set = {{"left", c.left}}});
    expectOutcomes(*this, c.config, c.board);
    if (c.config == Filed) {
      EXPECT_EQ(cachedConfig(101)->m_intFee, ServerReply::fnInt(&c.fee));
    }
    if (c.board == Filed) {
      EXPECT_EQ(TournamentLeaderboardTime::left, ServerReply::fnInt(&c.left));
    }
  }
}

TEST_F(TournamentNetTest, LeaderboardsLongerOrShorterThanTheScreenAreKeptWhole) {
  for (const int players : {0, 3, 25}) {
    server.seedPlayers("gold", players);
    // The log has to be emptied for each size, or heard(1) would be met at once by the previous
    // round's entry. The cache is not cleared: each reply has to replace the record before it, so
    // the sizes 0, 3 and 25 also check that.
    listener.log.clear();
    board().fnGetLeaderboardData(103, listener.note("board"));
    ASSERT_TRUE(heard(1));
    ASSERT_TRUE(cachedBoard(103));
    EXPECT_EQ(cachedBoard(103)->rows.size(), static_cast<std::size_t>(players));
    EXPECT_FALSE(cachedBoard(103)->self) << "the member has no place yet";
  }
}

TEST_F(TournamentNetTest, ReleaseTracesCarryNoMemberId) {
  // The capture has to exist before the request is sent, so that the lines traced on the way are
  // caught.
  TraceCapture traces;
  board().fnGetLeaderboardData(101, listener.note("board"));
  ASSERT_TRUE(heard(1));
  // The comparison works in both directions: a debug flavour has to show the member id in its
  // traces, and any other must not.
  EXPECT_EQ(traces.has(kMember), rt::kDebugFlavour);
}

}  // namespace
