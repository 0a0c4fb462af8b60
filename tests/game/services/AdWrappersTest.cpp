/*
 * Runs the singleton wrappers around the ad clients against doubles, checking what reaches each
 * client, which notices come back and which lines are traced. A fixture puts its double into the
 * runtime's install slot, or behind a factory, before the test calls init, and empties the slot
 * afterwards because wrapper and slot outlive the test. Tests steer the double by setting its
 * fields between calls and read the answer from its recorded loads and plays. Time for the reload
 * timer moves when a test advances it, so tick counts are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "event/KyBasicEvent.h"
#include "orvenda/util/AdmobController.h"
#include "orvenda/util/ChartboostUtil.h"
#include "orvenda/util/HeyzapHandler.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/ads/IncentivizedVideoDouble.h"
#include "runtime/ads/MediationClient.h"
#include "runtime/ads/RewardedVideoDouble.h"
#include "NoticeEar.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"

namespace {

// Holds the controller on a manual clock with a rewarded video double in place. The double answers
// from fields that a test may change at any point, so a video can turn up between two ticks.
struct AdmobControllerTest : ::testing::Test {
  ManualTime time;
  std::shared_ptr<rt::RewardedVideoDouble> client = std::make_shared<rt::RewardedVideoDouble>();
  AdmobController& admob = AdmobController::instance();
  // Hears both ways a video can end, so an empty list shows that neither notice was raised.
  NoticeEar events{admob, {AdmobController::VIDEO_WATCH_COMPLETE, AdmobController::VIDEO_WATCH_NOT_COMPLETE}};

  AdmobControllerTest() { rt::RewardedVideoClient::install(client); }
  ~AdmobControllerTest() override { rt::RewardedVideoClient::install(nullptr); }

  std::size_t loads() const { return client->m_loads.size(); }
};

TEST_F(AdmobControllerTest, WithNoVideoALoadIsAskedForAtStartAndEveryThirtySeconds) {
  admob.init("unit-a", "unit-b");
  EXPECT_EQ(client->m_adUnits, (std::pair<std::string, std::string>{"unit-a", "unit-b"}));
  EXPECT_EQ(loads(), 1u);
  // One millisecond short of the period, then the last one: the second load has to come at 30000
  // ms exactly.
  time.advance(29999);
  EXPECT_EQ(loads(), 1u);
  time.advance(1);
  EXPECT_EQ(loads(), 2u);
  // One long step has to fire each tick inside it: two loads so far plus three ticks make five.
  time.advance(3 * 30000);
  EXPECT_EQ(loads(), 5u);
  for (const auto& unit : client->m_loads) EXPECT_EQ(unit, GameConfig::ADMOB_REWARDED_VIDEO);
  EXPECT_FALSE(admob.checkRewardedVideo());
}

TEST_F(AdmobControllerTest, OnceAVideoIsReadyTheTicksOnlyAsk) {
  admob.init("unit-a", "unit-b");
  time.advance(30000);
  // One load from init and one from the first tick, both made while the client had no video.
  ASSERT_EQ(loads(), 2u);
  client->m_videosAvailable = true;
  TraceCapture traces;
  time.advance(30000);  // this tick's load finds a video
  EXPECT_EQ(loads(), 3u);
  EXPECT_TRUE(traces.has("rewarded video loaded"));
  // Five more ticks pass without a load because a video is held. The timer still runs, so the
  // wrapper goes on asking without a restart.
  time.advance(5 * 30000);
  EXPECT_EQ(loads(), 3u);
  EXPECT_TRUE(admob.checkRewardedVideo());
  EXPECT_TRUE(admob.m_timer.running());
}

TEST_F(AdmobControllerTest, AClientWithoutSupportGetsNoRequestAndNoTicks) {
  client->m_supported = false;
  admob.init("unit-a", "unit-b");
  // Four full periods, enough to show that init started no timer.
  time.advance(120000);
  EXPECT_EQ(loads(), 0u);
  EXPECT_FALSE(admob.m_timer.running());
  // Called anyway, the operations still reach the client.
  EXPECT_FALSE(admob.checkRewardedVideo());
  // With no video at hand the check itself asks for a load, which takes the count from 0 to 1.
  EXPECT_EQ(loads(), 1u);
}

TEST_F(AdmobControllerTest, ShowingWithoutAVideoOnlyAsksForALoad) {
  admob.init("unit-a", "unit-b");
  admob.showRewardedVideo();
  EXPECT_EQ(client->m_shown, 0);
  // The first load comes from init, the second from the show that found no video to play.
  EXPECT_EQ(loads(), 2u);
  EXPECT_EQ(events.heard.size(), 0u);
}

TEST_F(AdmobControllerTest, AShownVideoRaisesNothingHoweverItEnds) {
  // Set before init, so the very first load finds a video and no tick is needed.
  client->m_videosAvailable = true;
  admob.init("unit-a", "unit-b");
  ASSERT_TRUE(admob.checkRewardedVideo());
  admob.showRewardedVideo();
  EXPECT_EQ(client->m_shown, 1);
  time.advance(60000);
  EXPECT_EQ(events.heard.size(), 0u);
}

TEST_F(AdmobControllerTest, AClientErrorInAShowIsCaughtAndTraced) {
  client->m_videosAvailable = true;
  admob.init("unit-a", "unit-b");
  client->m_failShow = true;
  TraceCapture traces;
  admob.showRewardedVideo();
  // The traced line joins the wrapper's own prefix to the client's error text. An error that got
  // past the wrapper would fail the test before this check.
  EXPECT_TRUE(traces.has("rewarded video show failed: rewarded video: player failed"));
}

TEST_F(AdmobControllerTest, OffADeviceTheReCheckRunsAndNeverFindsAVideo) {
  // Takes out the double that the fixture's constructor put in, leaving the wrapper without a
  // client.
  rt::RewardedVideoClient::install(nullptr);
  admob.init("unit-a", "unit-b");
  // Capturing starts after init, so the line found below has to come from the tick.
  TraceCapture traces;
  time.advance(30000);
  EXPECT_TRUE(traces.has("no ad network"));
  EXPECT_TRUE(admob.m_timer.running());
  EXPECT_FALSE(admob.checkRewardedVideo());
}

// Hands the handler its client through a factory, since the handler creates the client during
// init. Each creation gives the same double, which lets a test set it up before init and still
// reach it later.
struct VungleHandlerTest : ::testing::Test {
  std::shared_ptr<rt::IncentivizedVideoDouble> client = std::make_shared<rt::IncentivizedVideoDouble>();
  std::vector<std::string> createdWith;
  VungleHandler& vungle = VungleHandler::instance();
  NoticeEar rewards{vungle, {VungleHandler::EVENT_REWARD_COMPLETED}};

  VungleHandlerTest() {
    rt::IncentivizedVideoClient::installFactory([this](const std::vector<std::string>& ids) {
      createdWith = ids;
      return client;
    });
  }
  // The factory holds a pointer to this fixture, so it has to go before the fixture does.
  ~VungleHandlerTest() override { rt::IncentivizedVideoClient::installFactory(nullptr); }
};

TEST_F(VungleHandlerTest, TheRewardNeedsMoreThanFourFifthsOfTheVideo) {
  struct Case {
    double watched, length;
    std::size_t rewards;
  };
  // The bound is strict: 24 of 30 is exactly 0.8 and earns nothing, while 25 of 30 is about 0.83
  // and earns one reward. A length of zero or less earns nothing either, though 5 is more than
  // four fifths of 0 or of -1.
  const std::vector<Case> cases{{24, 30, 0}, {25, 30, 1}, {30, 30, 1}, {0, 30, 0}, {0, 0, 0}, {5, 0, 0}, {5, -1, 0}};
  vungle.init({GameConfig::APP_ID});
  EXPECT_EQ(createdWith, std::vector<std::string>{GameConfig::APP_ID});
  for (const auto& c : cases) {
    client->m_watchedSeconds = c.watched;
    client->m_videoSeconds = c.length;
    // Each case counts its own rewards, not those of the cases before it.
    rewards.heard.clear();
    vungle.playIncentivized();
    EXPECT_EQ(rewards.heard.size(), c.rewards) << c.watched << " of " << c.length;
  }
  ASSERT_FALSE(client->m_plays.empty());
  EXPECT_TRUE(client->m_plays.back().incentivized);
}

TEST_F(VungleHandlerTest, APlayWithoutAnAdShowsNothing) {
  client->m_available = false;
  vungle.init({GameConfig::APP_ID});
  vungle.playIncentivized();
  // The play is handed to the client even with no ad at hand, so the double records it, but no
  // reward follows.
  EXPECT_EQ(client->m_plays.size(), 1u);
  EXPECT_EQ(rewards.heard.size(), 0u);
  EXPECT_FALSE(vungle.available());
}

TEST_F(VungleHandlerTest, ClientErrorsInCreationAndPlayAreCaughtAndTraced) {
  TraceCapture traces;
  client->m_failPlay = true;
  vungle.init({GameConfig::APP_ID});
  vungle.playIncentivized();
  EXPECT_TRUE(traces.has("incentivized video play failed: incentivized video: player failed"));

  // The return type is spelled out because the body only throws: it would otherwise be deduced as
  // void and not fit the factory.
  rt::IncentivizedVideoClient::installFactory(
      [](const std::vector<std::string>&) -> std::shared_ptr<rt::IncentivizedVideoClient> {
        throw std::runtime_error("no such app");
      });
  vungle.init({GameConfig::APP_ID});
  EXPECT_TRUE(traces.has("incentivized video init failed: no such app"));
  // The failed init leaves the handler without the client it had before, so this play ends in a
  // trace.
  vungle.playIncentivized();
  EXPECT_FALSE(vungle.available());
  EXPECT_TRUE(traces.has("no client to play with"));
}

// A client that refuses the notice registrations is kept, so later plays still reach it.
TEST_F(VungleHandlerTest, AClientThatRefusesItsNoticesIsKeptAndPlays) {
  TraceCapture traces;
  // The refusal strikes while init registers its listeners, after the client has been created.
  client->m_adPlayable.refuseAdds("notices unavailable");
  vungle.init({GameConfig::APP_ID});
  EXPECT_TRUE(traces.has("incentivized video notice registration failed: notices unavailable"));
  EXPECT_TRUE(vungle.available());
  vungle.playIncentivized();
  vungle.playIncentivized();
  ASSERT_EQ(client->m_plays.size(), 2u);
  EXPECT_TRUE(client->m_plays.back().incentivized);
  EXPECT_FALSE(traces.has("no client to play with"));
}

TEST_F(VungleHandlerTest, DestroyStopsListeningToTheClient) {
  vungle.init({GameConfig::APP_ID});
  EXPECT_EQ(client->m_adViewed.size(), 1u);
  vungle.destroy();
  // The sum is zero only when all four notice lists are empty, so one check covers each of them.
  EXPECT_EQ(client->m_adPlayable.size() + client->m_adStarted.size() + client->m_adFinished.size() +
                client->m_adViewed.size(),
            0u);
  vungle.playIncentivized();
  EXPECT_EQ(rewards.heard.size(), 0u);
}

TEST(QuitReleasesTest, TheThirdNetworkClientAndTheMediationWrapperLetGo) {
  auto network = std::make_shared<rt::AdNetworkClient>();
  rt::AdNetworkClient::install(network);
  ChartboostUtil::instance().release();
  EXPECT_EQ(network->releases(), 1);
  rt::AdNetworkClient::install(nullptr);

  // The mediation wrapper takes out only what is its own.
  auto mediation = std::make_shared<rt::MediationClient>();
  rt::MediationClient::install(mediation);
  rt::Owner other;
  // A listener of another owner, which has to outlast the wrapper's destroy. Emptying the whole
  // list there would bring the size below to 0.
  mediation->m_completed.add(rt::Handler<std::string>(&other, "done", [](std::string) {}));
  HeyzapHandler::instance().destroy();
  EXPECT_EQ(mediation->m_completed.size(), 1u);
  rt::MediationClient::install(nullptr);
}

}  // namespace
