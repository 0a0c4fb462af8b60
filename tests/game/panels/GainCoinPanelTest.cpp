// The get-coins panel: shown at once, closed by its button, its video button on and off a phone,
// its language layers, and the backdrop that keeps taps from the screen below.
#include <memory>
#include <string>

#include "PanelsFixture.h"
#include "button/BtnMoreGame.h"
#include "button/BtnQuestionMark.h"
#include "runtime/display/Clip.h"
#include "ui/GainCoinPanel.h"

namespace {

class GainCoinPanelTest : public PanelsFixture {
 protected:
  std::shared_ptr<GainCoinPanel> fnPanel() { return place(std::make_shared<GainCoinPanel>(), 360, 0); }
};

TEST_F(GainCoinPanelTest, ShowsAtOnceAndItsCloseButtonHidesIt) {
  auto panel = fnPanel();
  EXPECT_FALSE(panel->visible());
  panel->fnDisplayPanel();
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(StageDriver::find(*panel, "btn_close")->parent()->y(), GainCoinPanel::kPanelY);
  ASSERT_TRUE(driver.tap("btn_close"));
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(played("button"), 1);
}

// Off a phone no video can play: the button says so with the no-video notice, which its OK pops out
// again; nothing is played, sent or paid, and the panel stays open.
TEST_F(GainCoinPanelTest, OffAPhoneTheVideoButtonSaysNoVideoIsReady) {
  auto panel = fnPanel();
  panel->fnDisplayPanel();
  auto notice = std::dynamic_pointer_cast<rt::Clip>(StageDriver::find(*panel, "btn_ok")->parent()->shared());
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(StageDriver::isShown(*notice));
  ASSERT_TRUE(driver.tap("video_EN"));
  host.advance(200);
  EXPECT_TRUE(StageDriver::isShown(*notice));
  EXPECT_EQ(notice->scaleX(), 1);
  EXPECT_TRUE(vungleClient->m_plays.empty());
  EXPECT_TRUE(analytics->m_hits.empty());
  EXPECT_TRUE(audio->plays().empty());  // the video button plays no sound
  ASSERT_TRUE(driver.tap("btn_ok"));
  EXPECT_EQ(played("button"), 1);
  host.advance(200);
  EXPECT_FALSE(StageDriver::isShown(*notice));
  EXPECT_TRUE(panel->visible());

  // Closing the panel with the notice up: the next opening shows the panel alone.
  ASSERT_TRUE(driver.tap("video_EN"));
  ASSERT_TRUE(driver.tap("btn_close"));
  panel->fnDisplayPanel();
  host.advance(200);
  EXPECT_FALSE(StageDriver::isShown(*notice));
  forwardActivation([&] { panel->fnActiveApplication(); });
  const int start = coins();
  host.deactivate();
  host.advance(30000);
  host.activate();
  EXPECT_EQ(coins(), start);
}

TEST_F(GainCoinPanelTest, OnAPhoneEachVideoTapPlaysAnIncentivizedAdAndThePanelStays) {
  onDevice();
  auto panel = fnPanel();
  panel->fnDisplayPanel();
  ASSERT_TRUE(driver.tap("video_EN"));
  ASSERT_TRUE(driver.tap("video_EN"));
  ASSERT_EQ(vungleClient->m_plays.size(), 2u);
  EXPECT_TRUE(vungleClient->m_plays[0].incentivized);
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(audio->plays().empty());  // the video button plays no sound
  EXPECT_EQ(events(), (std::vector<std::string>{"Click|Get Coin|Reward Video|", "Click|Get Coin|Reward Video|"}));
}

// A play that fails inside the ad wrapper is traced there; the panel is not told, so the reward is
// pending all the same.
TEST_F(GainCoinPanelTest, AFailedPlayStillLeavesTheRewardPending) {
  onDevice();
  vungleClient->m_failPlay = true;
  auto panel = fnPanel();
  forwardActivation([&] { panel->fnActiveApplication(); });
  const int start = coins();
  panel->fnDisplayPanel();
  ASSERT_TRUE(driver.tap("video_EN"));
  EXPECT_TRUE(traces.has("incentivized video play failed"));
  host.activate();
  EXPECT_EQ(coins(), start + 20);
}

TEST_F(GainCoinPanelTest, ChineseDevicesGetTheChineseLayers) {
  struct Case {
    const char* language;
    bool chinese;
  };
  const Case cases[] = {{"en", false}, {"zh-CN", true}, {"zh-TW", true}, {"zh-hk", true}, {"ja", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    host.stage().removeChildren();
    GameConfig::device_Language = c.language;
    onDevice();
    vungleClient->m_plays.clear();
    auto panel = fnPanel();
    panel->fnDisplayPanel();
    const auto shown = c.chinese ? "_TW" : "_EN";
    const auto hidden = c.chinese ? "_EN" : "_TW";
    for (const char* part : {"panel", "video"}) {
      EXPECT_TRUE(StageDriver::isShown(*StageDriver::find(*panel, std::string(part) + shown))) << part;
      EXPECT_FALSE(StageDriver::isShown(*StageDriver::find(*panel, std::string(part) + hidden))) << part;
    }
    ASSERT_TRUE(driver.tap(std::string("video") + shown));
    EXPECT_EQ(vungleClient->m_plays.size(), 1u);
  }
}

// Open, the panel's backdrop takes every tap meant for the screen below it, on a wide screen too.
TEST_F(GainCoinPanelTest, ItsBackdropSwallowsTapsOnTheWholeScreen) {
  host.resize(1440, 1280);  // 360 design units of free space on each side
  auto help = place(std::make_shared<BtnQuestionMark>(), 190 + 360, 105);
  BoardEvents ear;
  ear.listen(*help);
  auto panel = place(std::make_shared<GainCoinPanel>(), 360 + 360, 0);
  panel->fnDisplayPanel();
  // The help button's middle, and the screen's far corners, outside the 720-unit design.
  for (const auto& [x, y] : {std::pair{190.0 + 360 + 36, 105.0 + 36}, std::pair{5.0, 5.0}, std::pair{1435.0, 1275.0}})
    host.tap(x, y);
  EXPECT_TRUE(ear.details.empty());
  EXPECT_EQ(played("button"), 0);
  ASSERT_TRUE(driver.tap("btn_close"));
  driver.tapDesign(190 + 36, 105 + 36, 1, 360);
  EXPECT_EQ(ear.details.size(), 1u);
}

TEST_F(GainCoinPanelTest, TheMoreGamesButtonOpensTheSiblingAppsPageSilently) {
  struct Case {
    const char* manufacturer;
    std::string page;
  };
  const Case cases[] = {
      {"Android", "market://details?id=com.quizcube.ranfle8&reviewId=0"},
      {"iOS", Rating::APP_STORE_BASE_URI + "com.quizcube.ranfle8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manufacturer);
    host.stage().removeChildren();
    device->m_manufacturer = c.manufacturer;
    device->m_opened.clear();
    place(std::make_shared<BtnMoreGame>(), 190, 105);
    driver.tapDesign(190 + 36, 105 + 36);
    EXPECT_EQ(device->m_opened, std::vector<std::string>{c.page});
  }
  EXPECT_TRUE(audio->plays().empty());
}

}  // namespace
