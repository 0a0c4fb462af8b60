// The time-away reward, paid by both video offers: the get-coins panel (second video network) and
// the free-coin button (first network). A video is launched by taps; the app leaves and comes back
// through the host's life cycle, which a stand-in for the section host forwards to the owner.
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "button/BtnFreeCoin.h"
#include "ui/GainCoinPanel.h"

namespace {

constexpr const char* kUUID = "0123456789ABCDEF";

// One owner of the reward: how it is built, how a player launches a video from it, and how the
// app's activation reaches it.
struct RewardOwner {
  const char* name;
  std::function<std::shared_ptr<rt::Node>(rt::Stage&)> make;
  std::function<void(rt::HeadlessHost&, StageDriver&, rt::Node&)> launch;
  std::function<void(rt::Node&)> activate;
};

void PrintTo(const RewardOwner& owner, std::ostream* os) { *os << owner.name; }

class TimeAwayRewardTest : public PanelsFixture, public ::testing::WithParamInterface<RewardOwner> {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    onDevice();
    admobClient->m_videosAvailable = true;
    admobClient->m_ready = true;
    LocalSaver::instance().save(EnumLocalSave::UUID, kUUID);
  }
  // The owner on the stage, with the app's activations forwarded to it while it lives.
  void fnBuild() {
    owner = GetParam().make(host.stage());
    std::weak_ptr<rt::Node> weak = owner;
    const auto activate = GetParam().activate;
    forwarder = std::make_unique<ActivationForwarder>(host.stage(), [weak, activate] {
      if (auto o = weak.lock()) activate(*o);
    });
    startCoins = coins();
    analytics->m_hits.clear();
  }
  void fnLaunch() { GetParam().launch(host, driver, *owner); }
  // The app leaves (for the video), `ms` pass, and it comes back.
  void fnAway(double ms) {
    host.deactivate();
    host.advance(ms);
    host.activate();
  }

  std::shared_ptr<rt::Node> owner;
  std::unique_ptr<ActivationForwarder> forwarder;
  int startCoins = 0;
};

TEST_P(TimeAwayRewardTest, PaysTwentyWithinTheWindowAndTwoHundredAfterItOnce) {
  struct Case {
    double awayMs;
    int paid;
    const char* action;
  };
  const Case cases[] = {
      {30000, 20, "Watch Ad Reward"},
      {69999, 20, "Watch Ad Reward"},
      {70000, 200, "Install Reward"},
      {71000, 200, "Install Reward"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.awayMs) + " ms away");
    host.stage().removeChildren();
    fnBuild();
    fnLaunch();
    fnAway(c.awayMs);
    EXPECT_EQ(coins(), startCoins + c.paid);
    const std::string action = c.action;
    EXPECT_EQ(events(), (std::vector<std::string>{"Click|Get Coin|Reward Video|",
                                                   "UUID|" + action + "|" + action + " ,UUID :" + kUUID + "|" +
                                                       std::to_string(c.paid)}));
    // Paid once: later returns pay nothing.
    fnAway(1000);
    fnAway(100000);
    EXPECT_EQ(coins(), startCoins + c.paid);
    EXPECT_EQ(events().size(), 2u);
  }
}

TEST_P(TimeAwayRewardTest, ASecondLaunchRestartsTheWindowAndStillPaysOnce) {
  fnBuild();
  fnLaunch();
  host.advance(60000);  // no deactivation: the video never took the app away
  fnLaunch();
  fnAway(20000);  // 80 s after the first launch, 20 s after the second
  EXPECT_EQ(coins(), startCoins + 20);
  fnAway(80000);
  EXPECT_EQ(coins(), startCoins + 20);
}

TEST_P(TimeAwayRewardTest, NoLaunchNoReward) {
  fnBuild();
  fnAway(30000);
  fnAway(90000);
  EXPECT_EQ(coins(), startCoins);
  EXPECT_TRUE(events().empty());
}

TEST_P(TimeAwayRewardTest, WithoutAnalyticsTheCoinsArePaidAllTheSame) {
  analytics->m_supported = false;
  fnBuild();
  fnLaunch();
  fnAway(90000);
  EXPECT_EQ(coins(), startCoins + 200);
  EXPECT_TRUE(analytics->m_hits.empty());
}

const RewardOwner kOwners[] = {
    {"GainCoinPanel",
     [](rt::Stage& stage) -> std::shared_ptr<rt::Node> {
       auto panel = std::make_shared<GainCoinPanel>();
       panel->setX(360);
       stage.addChild(panel);
       return panel;
     },
     [](rt::HeadlessHost&, StageDriver& driver, rt::Node& owner) {
       static_cast<GainCoinPanel&>(owner).fnDisplayPanel();
       ASSERT_TRUE(driver.tap("video_EN"));
     },
     [](rt::Node& owner) { static_cast<GainCoinPanel&>(owner).fnActiveApplication(); }},
    {"BtnFreeCoin",
     [](rt::Stage& stage) -> std::shared_ptr<rt::Node> {
       auto button = std::make_shared<BtnFreeCoin>();
       button->setX(5);
       button->setY(966);
       stage.addChild(button);
       return button;
     },
     [](rt::HeadlessHost& host, StageDriver& driver, rt::Node&) {
       driver.tapDesign(50, 1010);  // the face
       host.advance(200);
       ASSERT_TRUE(driver.tap("btn_yes"));
     },
     [](rt::Node& owner) { static_cast<BtnFreeCoin&>(owner).fnActiveApplication(); }},
};

INSTANTIATE_TEST_SUITE_P(BothOffers, TimeAwayRewardTest, ::testing::ValuesIn(kOwners),
                         [](const ::testing::TestParamInfo<RewardOwner>& info) { return std::string(info.param.name); });

}  // namespace
