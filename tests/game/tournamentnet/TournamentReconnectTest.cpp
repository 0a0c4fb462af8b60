// The reconnect protocol: a failed request waits for the player's OK, one OK retries every waiting
// request in the order they failed, and a retry that fails waits again.
#include <functional>

#include "TournamentNetFixture.h"
#include "handler/TournamentReconnect.h"
#include "support/TraceCapture.h"

namespace {

// Positions of the trace lines that sent the configuration and the leaderboard request.
std::pair<std::ptrdiff_t, std::ptrdiff_t> sendOrder(const TraceCapture& traces) {
  std::ptrdiff_t configAt = -1;
  std::ptrdiff_t boardAt = -1;
  for (std::size_t i = 0; i < traces.lines.size(); ++i) {
    const std::string& l = traces.lines[i];
    if (l.rfind("get url ", 0) != 0) continue;
    if (l.find("/tourment/config/") != std::string::npos) {
      configAt = static_cast<std::ptrdiff_t>(i);
    } else {
      boardAt = static_cast<std::ptrdiff_t>(i);
    }
  }
  return {configAt, boardAt};
}

TEST_F(TournamentNetTest, TwoFailedRequestsShowOnePanelWorthOfNoticesAndOneOkRetriesBothInTheOrderTheyFailed) {
  for (const bool configFirst : {true, false}) {
    SCOPED_TRACE(configFirst ? "configuration failed first" : "leaderboard failed first");
    listener.log.clear();
    listener.timeOuts = 0;
    server.setRefused(true);
    const std::function<void()> first = [&] { config().fnGetSettingByMode(101, listener.note("config")); };
    const std::function<void()> second = [&] { board().fnGetLeaderboardData(101, listener.note("board")); };
    (configFirst ? first : second)();
    ASSERT_TRUE(heard(1));
    (configFirst ? second : first)();
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(listener.timeOuts, 2) << "each failure announces itself; the panel shows once";
    EXPECT_TRUE(listener.log.empty()) << "no callback before a retry is answered";

    // Nothing is sent again without the player's OK.
    const auto before = server.requests().size();
    time.advance(10000);
    StandInPump::forMs(50);
    EXPECT_EQ(server.requests().size(), before);

    server.setRefused(false);
    TraceCapture traces;
    TournamentReconnect::fnReconnect();
    const auto [configAt, boardAt] = sendOrder(traces);
    ASSERT_GE(configAt, 0);
    ASSERT_GE(boardAt, 0);
    EXPECT_EQ(configAt < boardAt, configFirst);
    ASSERT_TRUE(heard(4));
    EXPECT_EQ(listener.log.size(), 2u);
    EXPECT_TRUE(cachedConfig(101));
    EXPECT_TRUE(cachedBoard(101));

    // The retries stopped waiting: another OK sends nothing.
    const auto after = server.requests().size();
    TournamentReconnect::fnReconnect();
    StandInPump::forMs(50);
    EXPECT_EQ(server.requests().size(), after);
  }
}

TEST_F(TournamentNetTest, ARetryThatFailsAgainWaitsForTheNextOkAndOnlyItIsSent) {
  StandInFault drop;
  drop.drop = true;
  drop.times = 2;  // the request and its first retry
  server.setFault(Exchange::Config, drop);
  drop.times = 1;
  server.setFault(Exchange::Leaderboard, drop);
  config().fnGetSettingByMode(102, listener.note("config"));
  board().fnGetLeaderboardData(102, listener.note("board"));
  ASSERT_TRUE(heard(2));
  EXPECT_EQ(listener.timeOuts, 2);

  TournamentReconnect::fnReconnect();
  ASSERT_TRUE(heard(4));
  StandInPump::forMs(30);
  EXPECT_EQ(listener.log, (std::vector<std::string>{"board"}));
  EXPECT_EQ(listener.timeOuts, 3) << "the configuration's retry failed again";
  EXPECT_FALSE(cachedConfig(102));
  EXPECT_TRUE(cachedBoard(102));

  TournamentReconnect::fnReconnect();
  ASSERT_TRUE(heard(5));
  EXPECT_EQ(listener.log, (std::vector<std::string>{"board", "config"}));
  EXPECT_EQ(server.count(Exchange::Config), 3);
  EXPECT_EQ(server.count(Exchange::Leaderboard), 2);
  EXPECT_TRUE(cachedConfig(102));
}

// Two failures of one handler leave one retry, which asks for the latest type.
TEST_F(TournamentNetTest, AHandlerThatFailedTwiceIsRetriedOnceForItsLatestType) {
  server.setRefused(true);
  config().fnGetSettingByMode(101, listener.note("bronze"));
  config().fnGetSettingByMode(103, listener.note("gold"));
  ASSERT_TRUE(heard(2));
  EXPECT_EQ(listener.timeOuts, 2);
  server.setRefused(false);
  TournamentReconnect::fnReconnect();
  ASSERT_TRUE(heard(3));
  StandInPump::forMs(30);
  EXPECT_EQ(listener.log, (std::vector<std::string>{"gold"}));
  EXPECT_EQ(server.count(Exchange::Config), 1);
  EXPECT_EQ(server.requests().back().target, "/tourment/config/gold");
  EXPECT_TRUE(cachedConfig(103));
}

// A GET answered after 3000 ms has failed: the answer is ignored, and only the retry asks again.
TEST_F(TournamentNetTest, AnAnswerLaterThanTheTimeOutIsIgnoredAndTheRetryAsksAfresh) {
  StandInFault late;
  late.delayMs = 400;
  late.times = 1;
  server.setFault(Exchange::Leaderboard, late);
  const double start = time.now();
  board().fnGetLeaderboardData(101, listener.note("board"));
  ASSERT_TRUE(received(Exchange::Leaderboard, 1));
  time.advance(start + 2999 - time.now());
  EXPECT_EQ(listener.timeOuts, 0);
  time.advance(1);
  EXPECT_EQ(listener.timeOuts, 1);
  StandInPump::forMs(500);
  EXPECT_TRUE(listener.log.empty());
  EXPECT_FALSE(cachedBoard(101)) << "the late answer is not filed";

  TournamentReconnect::fnReconnect();
  ASSERT_TRUE(heard(2));
  EXPECT_EQ(listener.log, (std::vector<std::string>{"board"}));
  EXPECT_TRUE(cachedBoard(101));
}

// A retry still waiting when its screen has gone is sent at the next OK; it fills the cache and runs
// nothing of the screen.
TEST_F(TournamentNetTest, ARetryOfAScreenThatHasGoneFillsTheCacheOnly) {
  server.setRefused(true);
  auto screen = std::make_unique<Listener>();
  board().fnGetLeaderboardData(103, screen->note("board"));
  ASSERT_TRUE(heard(1));
  screen.reset();
  server.setRefused(false);
  TournamentReconnect::fnReconnect();
  ASSERT_TRUE(StandInPump::until([&] { return cachedBoard(103) != nullptr; }));
  EXPECT_TRUE(listener.log.empty());
}

}  // namespace
