// Go: the fee paid, the tournament joined stored, the play reported and the run drawn and handed
// over; one coin short opens the get-coins panel; a run that cannot start takes no fee; the period's
// end loads the next period, and data of an ended period never starts a run.
#include <string>
#include <vector>

#include "TournamentScreenFixture.h"
#include "button/BtnTournamentGo.h"
#include "ui/GainCoinPanel.h"
#include "ui/TournamentTypeGroup.h"

namespace {

class GoTest : public TournamentScreenFixture {
 protected:
  void SetUp() override {
    TournamentScreenFixture::SetUp();
    fnSignedUp();
  }
  void fnTapGo() { ASSERT_TRUE(driver.tap(*fnFind<BtnTournamentGo>())); }
  static std::optional<std::string> fnJoined(const char* key) {
    const auto value = LocalSaver::instance().getValue(key);
    if (!value) return std::nullopt;
    return std::get<std::string>(*value);
  }
};

TEST_F(GoTest, TheFeeIsPaidAndTheRunHandedOver) {
  struct Case {
    const char* tab;
    int type;
    const char* word;
    const char* key;
    int fee;
    int stages;
  };
  for (const Case c : {Case{"btn_bronze", 101, "bronze", "REWARD_BRONZE_DATE", 100, 5},
                       Case{"btn_gold", 103, "gold", "REWARD_GOLD_DATE", 500, 6}}) {
    SCOPED_TRACE(c.word);
    fnSetCoins(c.fee);  // exactly the fee
    fnOpen();
    ASSERT_TRUE(fnWaitLoaded());
    if (c.type != 101) {
      ASSERT_TRUE(fnTap<TournamentTypeGroup>(c.tab));
      ASSERT_TRUE(fnPump([&] { return fnLoaded() && fnFeeShown() == std::to_string(c.fee); }));
    }
    const int sounds = static_cast<int>(audio->plays().size());
    const int plays = server.count(Exchange::Play);
    fnTapGo();
    EXPECT_EQ(fnCoins(), 0);
    EXPECT_EQ(fnJoined(c.key), server.tournamentId(c.word));
    EXPECT_EQ(static_cast<int>(audio->plays().size()), sounds + 2) << "coin and button";
    ASSERT_TRUE(fnReceived(Exchange::Play, plays + 1));
    EXPECT_EQ(server.bodies(Exchange::Play).back(),
              (nlohmann::json{{"member_id", kMember}, {"tournament_id", server.tournamentId(c.word)}, {"property", 0}}));
    driver.tapDesign(360, 1130);  // on Go again: the loading clip takes it
    EXPECT_TRUE(flow->details.empty()) << "the run is drawn after the Go delay";
    host.advance(100);
    EXPECT_EQ(flow->details, (std::vector<std::string>{KVRGameEvent::GAME_NEXT_SECTION_EVENT}));
    EXPECT_EQ(static_cast<int>(TournamentStageHandler::m_arStage().size()), c.stages);
    ASSERT_TRUE(GameConfig::stage_quiz);
    EXPECT_EQ(GameConfig::stage_quiz, TournamentStageHandler::m_arStage().front());
    EXPECT_EQ(GameConfig::stage_mode, c.type) << "the run keeps its type";
    EXPECT_EQ(fnCoins(), 0) << "one payment for two taps";
    fnLeave();
    fnSettle();
  }
}

TEST_F(GoTest, OneCoinShortOpensTheGetCoinsPanelOnly) {
  fnSetCoins(99);
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnShown<GainCoinPanel>());
  const int sounds = static_cast<int>(audio->plays().size());
  fnTapGo();
  EXPECT_TRUE(fnShown<GainCoinPanel>());
  EXPECT_EQ(fnCoins(), 99);
  EXPECT_EQ(static_cast<int>(audio->plays().size()), sounds);
  EXPECT_FALSE(fnJoined("REWARD_BRONZE_DATE"));
  host.advance(200);
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Play), 0);
  EXPECT_TRUE(flow->details.empty());
}

// Go does nothing at all, with no fee taken, when the run could not start.
TEST_F(GoTest, GoDoesNothingForARunThatCannotStart) {
  struct Case {
    const char* what;
    std::function<void(StandInTournamentServer&)> arrange;
    double wait = 0;  // hand-clock time after the load
  };
  const std::vector<Case> cases = {
      {"fee 0", [](StandInTournamentServer& s) { s.setConfig("bronze", {.fee = 0}); }},
      {"no stage drawn", [](StandInTournamentServer& s) { s.setConfig("bronze", {.stage = "0,0,0,0,0,0"}); }},
      {"period over", [](StandInTournamentServer& s) { s.setLeft("bronze", 1); }, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StandInTournamentServer::TypeConfig config;
    server.setConfig("bronze", config);
    server.setLeft("bronze", 3600);
    c.arrange(server);
    fnSetCoins(500);
    fnOpen();
    ASSERT_TRUE(fnWaitLoaded());
    host.advance(c.wait);
    driver.tap(*fnFind<BtnTournamentGo>());  // the period's end may have raised the mask over Go
    host.advance(200);
    EXPECT_EQ(fnCoins(), 500);
    EXPECT_FALSE(fnShown<GainCoinPanel>());
    EXPECT_FALSE(fnJoined("REWARD_BRONZE_DATE"));
    EXPECT_TRUE(flow->details.empty());
    fnLeave();
    fnSettle();
    EXPECT_EQ(server.count(Exchange::Play), 0);
  }
}

// A run needs a minute of the period: with 60 s left Go pays and starts it; with 59 s it takes no
// fee, posts no play and starts no run, and the screen waits under its mask as at 0, until the
// next period loads at the period's end.
TEST_F(GoTest, GoInThePeriodsLastMinuteTakesNoFeeAndWaitsForTheNextPeriod) {
  struct Case {
    int left;
    bool runs;
  };
  for (const Case c : {Case{SectionTournament::kLastRunSeconds, true}, Case{SectionTournament::kLastRunSeconds - 1, false}}) {
    SCOPED_TRACE(c.left);
    LocalSaver::instance().clear();
    fnSignedUp();
    server.setLeft("bronze", c.left);
    fnSetCoins(500);
    fnOpen();
    ASSERT_TRUE(fnWaitLoaded());
    const int plays = server.count(Exchange::Play);
    const int boards = server.count(Exchange::Leaderboard);
    fnTapGo();
    host.advance(200);
    fnSettle();
    EXPECT_EQ(fnCoins(), c.runs ? 400 : 500);
    EXPECT_EQ(server.count(Exchange::Play), plays + (c.runs ? 1 : 0));
    EXPECT_EQ(fnJoined("REWARD_BRONZE_DATE").has_value(), c.runs);
    EXPECT_EQ(flow->details, c.runs ? std::vector<std::string>{KVRGameEvent::GAME_NEXT_SECTION_EVENT}
                                    : std::vector<std::string>{});
    if (!c.runs) {
      EXPECT_FALSE(fnLoaded()) << "the screen waits under its mask";
      EXPECT_FALSE(driver.tap(*fnFind<BtnTournamentGo>())) << "the mask takes a second tap";
      server.endPeriod("bronze");
      host.advance(1000.0 * c.left);
      ASSERT_TRUE(fnReceived(Exchange::Leaderboard, boards + 1)) << "asked again at the period's end";
      ASSERT_TRUE(fnWaitLoaded()) << "the next period shows";
      EXPECT_EQ(fnCoins(), 500);
      EXPECT_EQ(server.count(Exchange::Play), plays);
    }
    fnLeave();
    fnSettle();
  }
}

// The period ends on the screen: at 0 the type is asked for afresh and the new period shows
// without leaving; Go then pays into the new tournament. While the server has no new period yet the
// screen waits under its mask, asking again every ten seconds.
TEST_F(GoTest, ThePeriodsEndOnTheScreenLoadsTheNextPeriod) {
  server.setLeft("bronze", 3);
  fnSetCoins(500);
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  const std::string ended = server.tournamentId("bronze");
  EXPECT_EQ(fnCountdown(), "00:00:03");
  host.advance(2000);
  EXPECT_EQ(fnCountdown(), "00:00:01");
  server.endPeriod("bronze");  // the server's next period begins, with a new tournament id ...
  server.setFault(Exchange::Leaderboard, StandInFault{.set = {{"left", 0}}, .times = 1});  // ... not yet open
  host.advance(1000);
  ASSERT_TRUE(fnReceived(Exchange::Leaderboard, 2)) << "asked again at 0";
  ASSERT_TRUE(fnReceived(Exchange::Config, 2));
  fnSettle();
  EXPECT_FALSE(fnLoaded()) << "the period is over and the next has not begun: the screen waits";
  EXPECT_FALSE(driver.tap(*fnFind<BtnTournamentGo>())) << "the loading mask takes the tap";
  EXPECT_EQ(fnCoins(), 500);
  host.advance(9000);
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Leaderboard), 2);
  host.advance(1000);
  ASSERT_TRUE(fnReceived(Exchange::Leaderboard, 3)) << "asked again ten seconds on";
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(fnCountdown().substr(0, 3), "01:") << fnCountdown();
  fnTapGo();
  host.advance(200);
  EXPECT_EQ(fnCoins(), 400);
  ASSERT_NE(ended, server.tournamentId("bronze"));
  EXPECT_EQ(fnJoined("REWARD_BRONZE_DATE"), server.tournamentId("bronze"));
  ASSERT_TRUE(fnReceived(Exchange::Play, 1));
  EXPECT_EQ(server.bodies(Exchange::Play)[0]["tournament_id"], server.tournamentId("bronze"));
}

// A type loaded earlier on the visit whose period has ended meanwhile (the game was away, so no
// countdown reached 0): switching back to it, or Go on it, asks afresh; the old tournament takes
// no fee and no result.
TEST_F(GoTest, ATypesDataOfAnEndedPeriodNeverStartsARun) {
  fnSetCoins(500);
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  auto endCachedPeriod = [] {
    auto stale = std::make_shared<TournamentLeaderboardData>(*TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(101));
    stale->periodEnd = TournamentLeaderboardTime::fnNowUtc() - 1;
    TournamentLeaderboardHandler::m_hashLeaderBoardData.put(101, stale);
  };
  ASSERT_TRUE(driver.tap(*StageDriver::find(*fnFind<TournamentTypeGroup>(), "btn_silver")));
  ASSERT_TRUE(fnWaitLoaded());
  endCachedPeriod();
  server.endPeriod("bronze");
  ASSERT_TRUE(driver.tap(*StageDriver::find(*fnFind<TournamentTypeGroup>(), "btn_bronze")));
  ASSERT_TRUE(fnReceived(Exchange::Leaderboard, 3)) << "bronze is asked for afresh";
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(101)->id, server.tournamentId("bronze"));

  // Go on data whose period has ended: no fee, a fresh load, and Go after it pays the new period.
  endCachedPeriod();
  server.endPeriod("bronze");
  fnTapGo();
  EXPECT_EQ(fnCoins(), 500);
  ASSERT_TRUE(fnReceived(Exchange::Leaderboard, 4));
  ASSERT_TRUE(fnWaitLoaded());
  fnTapGo();
  host.advance(200);
  EXPECT_EQ(fnCoins(), 400);
  EXPECT_EQ(fnJoined("REWARD_BRONZE_DATE"), server.tournamentId("bronze"));
}

}  // namespace
