// Loading a type: the configuration and the leaderboard in either order, the rows, the fee and the
// countdown; switching types while replies are in flight; the check-network panel; leaving while
// requests are out.
#include <string>
#include <vector>

#include "TournamentScreenFixture.h"
#include "button/BtnBack.h"
#include "button/BtnTournamentGo.h"
#include "ui/CheckNetworkPanel.h"
#include "ui/TournamentLeaderboard.h"
#include "ui/TournamentRewardPanel.h"
#include "ui/TournamentTypeGroup.h"

namespace {

class LoadTest : public TournamentScreenFixture {
 protected:
  void SetUp() override {
    TournamentScreenFixture::SetUp();
    fnSignedUp();
  }
  // The frames of the bronze, silver and gold buttons.
  std::vector<int> fnTabFrames() const {
    std::vector<int> out;
    for (const char* name : {"btn_bronze", "btn_silver", "btn_gold"}) {
      auto clip = std::dynamic_pointer_cast<rt::Clip>(fnPart<TournamentTypeGroup>(name));
      out.push_back(clip ? clip->currentFrame() : 0);
    }
    return out;
  }
};

TEST_F(LoadTest, RepliesInEitherOrderFillTheRowsOnceBothAreIn) {
  struct Case {
    const char* what;
    int configDelay, boardDelay;
  };
  for (const Case c : {Case{"configuration first", 0, 300}, Case{"leaderboard first", 300, 0}}) {
    SCOPED_TRACE(c.what);
    server.setFault(Exchange::Config, StandInFault{.delayMs = c.configDelay, .times = 1});
    server.setFault(Exchange::Leaderboard, StandInFault{.delayMs = c.boardDelay, .times = 1});
    GameConfig::stage_mode = 7;  // a single-player mode: bronze is selected
    fnOpen();
    EXPECT_EQ(GameConfig::stage_mode, 101);
    EXPECT_EQ(fnTabFrames(), (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(fnCountdown(), "--:--:--");
    ASSERT_TRUE(fnWaitLoaded());
    const auto rows = fnRowTexts();
    ASSERT_EQ(rows.size(), 11U);
    // Twelve players: ten rows, each with its reward entry by position (the table has five).
    for (int i = 0; i < 10; ++i) EXPECT_NE(rows[static_cast<std::size_t>(i)].find(":"), std::string::npos) << rows[i];
    EXPECT_NE(rows[0].find("100 1000"), std::string::npos) << rows[0];
    EXPECT_NE(rows[4].find("10 50"), std::string::npos) << "the fifth row takes the fifth entry: " << rows[4];
    EXPECT_NE(rows[5].find("- -"), std::string::npos) << rows[5];
    EXPECT_EQ(rows[10], "- - - - -") << "no own standing yet";
    EXPECT_EQ(fnFeeShown(), "100");
    EXPECT_NE(fnCountdown(), "--:--:--");
    fnLeave();
    fnSettle();
  }
  EXPECT_EQ(server.count(Exchange::Config), 2) << "each visit asks again";
}

TEST_F(LoadTest, SwitchingTypesWhileTheConfigurationIsInFlight) {
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  // Silver's configuration comes late; its leaderboard frees the selector first.
  server.setFault(Exchange::Config, StandInFault{.delayMs = 400, .times = 1});
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_silver"));
  EXPECT_EQ(GameConfig::stage_mode, 102);
  EXPECT_EQ(fnTabFrames(), (std::vector<int>{1, 3, 1}));
  EXPECT_FALSE(fnFind<TournamentTypeGroup>()->fnIsLive());
  driver.tapDesign(570, 219);  // on gold
  EXPECT_EQ(GameConfig::stage_mode, 102) << "taps change nothing while the row is deaf";
  ASSERT_TRUE(fnPump([&] { return fnFind<TournamentTypeGroup>()->fnIsLive(); }));
  EXPECT_FALSE(fnFind<BtnTournamentGo>()->mouseEnabled()) << "Go waits for the configuration";
  // Switch on to gold before silver's configuration has come.
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_gold"));
  ASSERT_TRUE(fnPump([&] { return fnLoaded() && TournamentSettingHandler::m_haspTournamentData.getValue(102); }));
  EXPECT_EQ(fnFeeShown(), "500") << "silver's late reply shows nothing for gold";
  EXPECT_EQ(TournamentSettingHandler::m_haspTournamentData.getValue(102)->m_intFee, 300);

  // Back to silver: both are cached, nothing is sent and the rows come at once.
  const int configs = server.count(Exchange::Config);
  const int boards = server.count(Exchange::Leaderboard);
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_silver"));
  EXPECT_TRUE(fnLoaded());
  EXPECT_EQ(fnFeeShown(), "300");
  const auto rows = fnRowTexts();
  EXPECT_NE(rows[3].find(":"), std::string::npos) << "silver has four players";
  EXPECT_EQ(rows[4], "- - - -") << "rows past the leaderboard stay empty even where a reward entry exists";
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Config), configs);
  EXPECT_EQ(server.count(Exchange::Leaderboard), boards);

  // The selected type again changes nothing.
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_silver"));
  EXPECT_TRUE(fnFind<TournamentTypeGroup>()->fnIsLive());
}

// A leaderboard refused with another code frees the screen with empty rows, and Go does nothing.
TEST_F(LoadTest, ALeaderboardAnsweredWithAnotherCodeStillFreesTheScreen) {
  server.setFault(Exchange::Leaderboard, StandInFault{.code = 500, .times = 1});
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnShown<CheckNetworkPanel>());
  EXPECT_EQ(fnFeeShown(), "100");
  EXPECT_EQ(fnRowTexts()[0], "- - - -");
  EXPECT_EQ(fnCountdown(), "00:00:00") << "the last known seconds left";
  EXPECT_TRUE(fnFind<TournamentTypeGroup>()->fnIsLive());
  ASSERT_TRUE(driver.tap(*fnFind<BtnTournamentGo>()));
  EXPECT_TRUE(flow->details.empty());
}

// A configuration or leaderboard reply the screen can do nothing with is a bad reply: an HTML page
// or a redirect, a configuration refused by its code, without its lists or with a fee that is no
// whole number, a leaderboard whose seconds left are no whole number of a period. The
// check-network panel shows, not an empty board with a feeless Go or a countdown stuck at 0;
// meanwhile Go takes no fee; OK loads the type.
TEST_F(LoadTest, BadRepliesRaiseTheCheckNetworkPanel) {
  const nlohmann::json fractionalFee = {
      {"type", "bronze"}, {"fee", 99.9}, {"stage", "3,2,0,0,0,0"}, {"answer_amount", "1,2,2,3,3,4"}};
  struct Case {
    const char* what;
    Exchange exchange;
    StandInFault fault;
  };
  for (const Case& c : {
           Case{"configuration as an HTML page", Exchange::Config, {.notJson = true, .times = 1}},
           Case{"leaderboard as a proxy's error page", Exchange::Leaderboard, {.status = 502, .notJson = true, .times = 1}},
           Case{"configuration redirected", Exchange::Config, {.status = 302, .notJson = true, .times = 1}},
           Case{"configuration with code 201", Exchange::Config, {.code = 201, .times = 1}},
           Case{"configuration without configs", Exchange::Config, {.missing = {"configs"}, .times = 1}},
           Case{"configuration with a fee of 99.9", Exchange::Config, {.set = {{"configs", fractionalFee}}, .times = 1}},
           Case{"leaderboard with 1e12 seconds left", Exchange::Leaderboard, {.set = {{"left", 1e12}}, .times = 1}},
           Case{"leaderboard without seconds left", Exchange::Leaderboard, {.missing = {"left"}, .times = 1}},
       }) {
    SCOPED_TRACE(c.what);
    server.clearFaults();
    server.setFault(c.exchange, c.fault);
    const int configs = server.count(Exchange::Config);
    const int plays = server.count(Exchange::Play);
    fnSetCoins(500);
    fnOpen();
    ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
    fnSettle();
    EXPECT_FALSE(fnLoaded());
    EXPECT_NE(fnCountdown(), "00:00:00") << "no count of the bad reply shows";
    driver.tap(*fnFind<BtnTournamentGo>());  // under the mask, or no configuration to pay for
    host.advance(200);
    EXPECT_EQ(fnCoins(), 500);
    EXPECT_TRUE(flow->details.empty());
    ASSERT_TRUE(fnTap<CheckNetworkPanel>("btn_ok"));
    ASSERT_TRUE(fnWaitLoaded());
    EXPECT_EQ(fnFeeShown(), "100");
    EXPECT_NEAR(TournamentLeaderboardTime::left, 3600, 2);
    EXPECT_EQ(server.count(Exchange::Config), configs + (c.exchange == Exchange::Config ? 2 : 1));
    fnLeave();
    fnSettle();
    EXPECT_EQ(server.count(Exchange::Play), plays);
  }
}

// Several failures show one panel; one OK sends every waiting request again, in the order they
// failed; a second OK while those retries are out does nothing; a retry that fails again waits for
// the next OK alone.
TEST_F(LoadTest, CheckNetworkPanelRetriesEveryWaitingRequestOnce) {
  server.setRefused(true);
  fnOpen();
  ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
  fnSettle();
  EXPECT_FALSE(fnLoaded());

  server.setRefused(false);
  server.setFault(Exchange::Leaderboard, StandInFault{.drop = true, .times = 1});
  auto ok = fnPart<CheckNetworkPanel>("btn_ok");
  ASSERT_TRUE(driver.tap(*ok));
  EXPECT_FALSE(driver.tap(*ok)) << "the panel has gone";
  ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Config), 1);
  EXPECT_EQ(server.count(Exchange::Leaderboard), 1);
  EXPECT_TRUE(fnFind<BtnTournamentGo>()->mouseEnabled()) << "the configuration came";
  EXPECT_FALSE(fnLoaded()) << "the mask stays while the leaderboard is missing";

  ASSERT_TRUE(fnTap<CheckNetworkPanel>("btn_ok"));
  ASSERT_TRUE(fnWaitLoaded());
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Config), 1) << "only the request that failed again";
  EXPECT_EQ(server.count(Exchange::Leaderboard), 2);
}

TEST_F(LoadTest, RewardTimeOutLowersTheMaskAndTheLoadWaitsForTheRetry) {
  LocalSaver::instance().save(EnumLocalSave::REWARD_BRONZE_DATE, server.tournamentId("bronze"));
  server.setFault(Exchange::Reward, StandInFault{.delayMs = 3400, .times = 1});
  fnOpen();
  ASSERT_TRUE(fnReceived(Exchange::Reward, 1));
  auto rewardMask = [&] { return fnFind<TournamentRewardPanel>()->children().front()->visible(); };
  EXPECT_TRUE(rewardMask());
  host.advance(3001);
  ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
  EXPECT_FALSE(rewardMask());
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Config), 0) << "the load waits for the reward";
  ASSERT_TRUE(fnTap<CheckNetworkPanel>("btn_ok"));
  EXPECT_TRUE(rewardMask()) << "the retry raises the mask again";
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(server.count(Exchange::Reward), 2);
  EXPECT_EQ(server.count(Exchange::Config), 1);
}

// Back leaves at once; what comes later fills its cache and reaches nothing of the left screen,
// nor does a waiting retry of its panels.
TEST_F(LoadTest, LeavingDuringRequests) {
  server.setFault(Exchange::Config, StandInFault{.delayMs = 300, .times = 1});
  server.setFault(Exchange::Leaderboard, StandInFault{.delayMs = 300, .times = 1});
  fnOpen();
  ASSERT_TRUE(fnReceived(Exchange::Leaderboard, 1));
  ASSERT_TRUE(driver.tap(*fnFind<BtnBack>()));
  EXPECT_EQ(flow->details, (std::vector<std::string>{KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT}));
  EXPECT_EQ(GameConfig::stage_mode, 0);
  // The host has left the screen but still holds it while the replies come.
  auto* view = fnFind<TournamentLeaderboard>();
  auto left = screen;
  fnLeave();
  ASSERT_TRUE(fnSettle());
  auto* countdown = dynamic_cast<rt::TextField*>(StageDriver::find(*view, "left_time").get());
  ASSERT_NE(countdown, nullptr);
  host.advance(2000);
  EXPECT_EQ(countdown->text(), "--:--:--") << "no step of the left screen ran";
  left.reset();
  EXPECT_TRUE(TournamentSettingHandler::m_haspTournamentData.getValue(101));
  EXPECT_TRUE(TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(101));

  // A reward check left waiting for OK: the next visit's panel retries without the old one.
  LocalSaver::instance().save(EnumLocalSave::REWARD_BRONZE_DATE, server.tournamentId("bronze"));
  server.setRefused(true);
  fnOpen();
  ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
  fnLeave();
  server.setRefused(false);
  fnOpen();
  EXPECT_TRUE(TournamentSettingHandler::m_haspTournamentData.size() == 0) << "a new visit empties the caches";
  ASSERT_TRUE(fnWaitLoaded());
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Reward), 1) << "the refused one reached no server; the new visit asked once";
}

}  // namespace
