// The configuration and leaderboard handlers against the stand-in server: their requests, the caches
// per type, replies in either order and across type switches, and every fault the server can show.
#include <nlohmann/json.hpp>

#include "TournamentNetFixture.h"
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

// Every fault switch on both GETs: whether the record is filed, and whether the request failed into
// the reconnect protocol (a time-out announcement, no callback) or was answered (the callback runs).
TEST_F(TournamentNetTest, EveryFaultOfTheServerEndsInAFiledRecordAnUnfiledOneOrTheReconnectProtocol) {
  // filed and failed are never both true. Both false means that the server answered with something
  // unusable: the callback runs and the cache stays empty.
  struct Case {
    const char* name;
    StandInFault fault;
    bool filed;
    bool failed;
  };
  // The code in the body decides, not the HTTP status: status 500 with a code-200 body is filed. A
  // body that is not JSON counts as a failed request, while JSON with a missing or null code
  // counts as answered.
  const Case cases[] = {
      {"code 500 in the body", faultWith([](StandInFault& x) { x.code = 500; }), false, false},
      {"code 201", faultWith([](StandInFault& x) { x.code = 201; }), false, false},
      {"code as text", faultWith([](StandInFault& x) { x.codeAsText = true; }), true, false},
      {"numbers as text", faultWith([](StandInFault& x) { x.numbersAsText = true; }), true, false},
      {"text as numbers", faultWith([](StandInFault& x) { x.textAsNumbers = true; }), true, false},
      {"HTTP 500 with a code-200 body", faultWith([](StandInFault& x) { x.status = 500; }), true, false},
      {"not JSON", faultWith([](StandInFault& x) { x.notJson = true; }), false, true},
      {"an HTML error page", faultWith([](StandInFault& x) { x.status = 502; x.notJson = true; }), false, true},
      {"a redirect", faultWith([](StandInFault& x) { x.status = 302; x.notJson = true; }), false, true},
      {"no code", faultWith([](StandInFault& x) { x.missing = {"code"}; }), false, false},
      {"null code", faultWith([](StandInFault& x) { x.nulls = {"code"}; }), false, false},
      {"dropped mid-reply", faultWith([](StandInFault& x) { x.drop = true; }), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The time-out routine is registered afresh for each case, so that a registration left by the
    // case before does not add to this count.
    EventManager::instance().destroy();
    EventManager::instance().register_(QXEvent::QX_CONNECT_TIME_OUT_EVENT,
                                       {&listener, "time-out", [this](rt::Event&) { ++listener.timeOuts; }});
    listener.log.clear();
    listener.timeOuts = 0;
    // Both caches are static and outlive a case; a record left from an earlier one would make an
    // unfiled reply look filed.
    TournamentSettingHandler::m_haspTournamentData.clear();
    TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
    // A good reply sets about 3600, so -7 serves as a mark: if it is still there afterwards, the
    // reply did not touch the count.
    TournamentLeaderboardTime::left = -7;
    server.setFault(Exchange::Config, c.fault);
    server.setFault(Exchange::Leaderboard, c.fault);
    config().fnGetSettingByMode(101, listener.note("config"));
    board().fnGetLeaderboardData(101, listener.note("board"));
    // Callbacks and time-outs both count as heard, since the failed cases log no callback at all
    // and still have to get past this wait.
    ASSERT_TRUE(heard(2));
    // Pumping a little longer gives a surplus callback or a second time-out the chance to show up
    // before the exact counts are compared.
    StandInPump::forMs(20);
    EXPECT_EQ(listener.timeOuts, c.failed ? 2 : 0);
    EXPECT_EQ(listener.log.size(), c.failed ? 0u : 2u);
    EXPECT_EQ(cachedConfig(101) != nullptr, c.filed);
    EXPECT_EQ(cachedBoard(101) != nullptr, c.filed);
    if (c.filed) {
      // The same values are expected from the cases that send numbers as text or text as numbers,
      // so this also checks the lenient readers behind the handlers.
      EXPECT_EQ(cachedConfig(101)->m_intFee, 100);
      EXPECT_EQ(cachedConfig(101)->m_arStage, (std::vector<int>{3, 2, 0, 0, 0, 0}));
      EXPECT_EQ(cachedBoard(101)->id, server.tournamentId("bronze")) << "an id sent as a number is held as text";
      EXPECT_EQ(cachedBoard(101)->rows.front().time, 106);
      EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
    } else {
      EXPECT_EQ(TournamentLeaderboardTime::left, -7) << "left stays";
    }
  }
}

// A code-200 reply that lacks what its record needs files nothing, and the callback runs.
TEST_F(TournamentNetTest, MissingAndNullFieldsFileNothingOnlyWhereTheRecordNeedsThem) {
  struct Case {
    const char* path;
    bool nullInstead;
    bool configFiled;
    bool boardFiled;
  };
  // A path uses dots to reach inward, and a number picks a list entry: rows.0.nickname is the
  // nickname of the first row. Both replies get the same fault, and a path that occurs in only one
  // of them leaves the other whole, so without configs the leaderboard is still filed.
  const Case cases[] = {
      {"configs", false, false, true},       {"configs.stage", false, false, true},
      {"configs.answer_amount", true, false, true}, {"configs.fee", false, true, true},
      {"rewards", true, true, true},         {"rows", false, true, false},
      {"rows", true, true, false},           {"self", false, true, true},
      {"id", true, true, true},              {"left", false, true, true},
      {"rows.0.nickname", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.nullInstead ? " null" : " missing"));
    listener.log.clear();
    TournamentSettingHandler::m_haspTournamentData.clear();
    TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
    TournamentLeaderboardTime::left = -7;
    StandInFault fault;
    (c.nullInstead ? fault.nulls : fault.missing) = {c.path};
    server.setFault(Exchange::Config, fault);
    server.setFault(Exchange::Leaderboard, fault);
    config().fnGetSettingByMode(101, listener.note("config"));
    board().fnGetLeaderboardData(101, listener.note("board"));
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(cachedConfig(101) != nullptr, c.configFiled);
    EXPECT_EQ(cachedBoard(101) != nullptr, c.boardFiled);
    if (c.boardFiled) {
      // A reply without left is filed all the same, but the count keeps the -7 set above.
      if (std::string(c.path) == "left") {
        EXPECT_EQ(TournamentLeaderboardTime::left, -7) << "the count stays";
      } else {
        EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
      }
    }
  }
  // This reads what the last case of the table left in the cache, so the rows.0.nickname entry has
  // to stay last.
  ASSERT_TRUE(cachedBoard(101));
  EXPECT_FALSE(cachedBoard(101)->rows[0].nickname);
  // The time-out count is not reset inside the loop, so this one check covers all the cases.
  EXPECT_EQ(listener.timeOuts, 0);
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
