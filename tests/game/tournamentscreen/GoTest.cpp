// Go: the fee paid, the tournament joined stored, the play reported and the run drawn and handed
// over; one coin short opens the get-coins panel; a run that cannot start takes no fee.
#include <string>
#include <vector>

#include "TournamentScreenFixture.h"
#include "button/BtnTournamentGo.h"
#include "ui/GainCoinPanel.h"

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
    fnTapGo();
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

// The countdown counts on below 0, showing zeros, and writes every value back; once the period is
// over Go no longer starts a run.
TEST_F(GoTest, PeriodCountdownReachingZero) {
  server.setLeft("bronze", 3);
  fnSetCoins(500);
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(fnCountdown(), "00:00:03");
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    host.advance(1000);
    shown.push_back(fnCountdown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00", "00:00:00", "00:00:00"}));
  EXPECT_EQ(TournamentLeaderboardTime::left, -2);
  fnTapGo();
  EXPECT_EQ(fnCoins(), 500);
  host.advance(200);
  EXPECT_TRUE(flow->details.empty());
}

}  // namespace
