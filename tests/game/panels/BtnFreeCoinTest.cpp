// The free-coin button with the rewarded-video client's double, off and on a phone: which prompt a
// tap opens, what its answers do, the prompts' language layers, and its teardown.
#include <memory>
#include <string>

#include "PanelsFixture.h"
#include "button/BtnFreeCoin.h"
#include "runtime/tween/Tween.h"

namespace {

class BtnFreeCoinTest : public PanelsFixture {
 protected:
  std::shared_ptr<BtnFreeCoin> fnButton() {
    auto button = place(std::make_shared<BtnFreeCoin>(), 5, 966);
    watch = StageDriver::find(*button, "btn_yes")->parent();
    noVideo = StageDriver::find(*button, "btn_ok")->parent();
    return button;
  }
  void fnTapFace() { driver.tapDesign(5 + 45, 966 + 45); }
  // On a phone with a video ready; the app's activations reach the button.
  std::shared_ptr<BtnFreeCoin> fnButtonWithAVideoReady() {
    onDevice();
    admobClient->m_ready = true;
    auto button = fnButton();
    forwardActivation([button] { button->fnActiveApplication(); });
    return button;
  }
  // The offer opened by a tap on the face and accepted.
  void fnAcceptOffer() {
    fnTapFace();
    host.advance(200);
    ASSERT_TRUE(driver.tap("btn_yes"));
  }
  std::size_t loads() const { return admobClient->m_loads.size(); }

  rt::Container* watch = nullptr;
  rt::Container* noVideo = nullptr;
};

TEST_F(BtnFreeCoinTest, BothPromptsWaitHiddenAboveTheButton) {
  auto button = fnButton();
  EXPECT_FALSE(watch->visible());
  EXPECT_FALSE(noVideo->visible());
  EXPECT_EQ(watch->y(), BtnFreeCoin::kWatchVideoY);
  EXPECT_EQ(noVideo->y(), BtnFreeCoin::kNoVideoY);
  EXPECT_EQ(watch->x(), watch->width() / 2);
  EXPECT_EQ(noVideo->x(), noVideo->width() / 2);
  for (rt::Container* prompt : {watch, noVideo}) {
    prompt->setVisible(true);
    const rt::Rect b = prompt->getBounds(button.get());
    EXPECT_LT(b.y + b.height, 8);  // its tail reaches just down to the face
    EXPECT_GE(b.x, -1);
    prompt->setVisible(false);
  }
}

TEST_F(BtnFreeCoinTest, OffAPhoneATapSaysNoVideoWithoutAskingTheClient) {
  fnButton();
  admobClient->m_ready = true;
  const std::size_t before = loads();
  fnTapFace();
  EXPECT_EQ(played("button"), 1);
  EXPECT_TRUE(noVideo->visible());
  EXPECT_FALSE(watch->visible());
  EXPECT_EQ(noVideo->scaleX(), 0);
  host.advance(200);
  EXPECT_EQ(noVideo->scaleX(), 1);
  EXPECT_EQ(loads(), before);
  ASSERT_TRUE(driver.tap("btn_ok"));
  EXPECT_EQ(played("button"), 2);
  host.advance(150);
  EXPECT_TRUE(noVideo->visible());
  host.advance(50);
  EXPECT_FALSE(noVideo->visible());
  EXPECT_EQ(admobClient->m_shown, 0);
}

TEST_F(BtnFreeCoinTest, OnAPhoneWithoutAReadyVideoATapAsksForOneAndSaysNoVideo) {
  onDevice();
  fnButton();
  const std::size_t before = loads();
  fnTapFace();
  EXPECT_TRUE(noVideo->visible());
  EXPECT_FALSE(watch->visible());
  EXPECT_EQ(loads(), before + 1);
  EXPECT_EQ(admobClient->m_loads.back(), GameConfig::ADMOB_REWARDED_VIDEO);
}

TEST_F(BtnFreeCoinTest, OnAPhoneWithAReadyVideoYesShowsItAndNoOnlyCloses) {
  onDevice();
  admobClient->m_ready = true;
  fnButton();
  fnTapFace();
  EXPECT_TRUE(watch->visible());
  EXPECT_FALSE(noVideo->visible());
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_no"));
  host.advance(200);
  EXPECT_FALSE(watch->visible());
  EXPECT_EQ(admobClient->m_shown, 0);
  EXPECT_TRUE(events().empty());

  fnAcceptOffer();
  EXPECT_FALSE(watch->visible());  // at once
  EXPECT_EQ(admobClient->m_shown, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Click|Get Coin|Reward Video|"});
  EXPECT_EQ(played("button"), 4);
}

// A tap while a prompt is open runs the check again and pops the chosen prompt in from scale 0;
// the other prompt stays as it was.
TEST_F(BtnFreeCoinTest, ATapWhileAPromptIsOpenPopsTheChosenOneInAgain) {
  onDevice();
  admobClient->m_videosAvailable = true;
  fnButton();
  fnTapFace();  // no video: loads one, which the double then has ready
  host.advance(200);
  ASSERT_TRUE(noVideo->visible());
  // The face is still reachable beside the prompt's tail.
  fnTapFace();
  EXPECT_TRUE(watch->visible());
  EXPECT_EQ(watch->scaleX(), 0);
  EXPECT_TRUE(noVideo->visible());
  EXPECT_EQ(noVideo->scaleX(), 1);
}

TEST_F(BtnFreeCoinTest, EachPromptShowsTheLayerOfTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* layer;
  };
  const Case cases[] = {{"en", "EN"}, {"zh-CN", "CH"}, {"zh-hk", "CH"}, {"zh-TW", "TW"},
                        {"ja", "EN"}, {"zh-SG", "EN"}, {"zh-HK", "EN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    host.stage().removeChildren();
    GameConfig::device_Language = c.language;
    fnButton();
    for (rt::Container* prompt : {watch, noVideo}) {
      for (const char* layer : {"EN", "TW", "CH"}) {
        auto node = prompt->getChildByName(layer);
        ASSERT_TRUE(node) << layer;
        EXPECT_EQ(node->visible(), std::string(layer) == c.layer) << layer;
      }
    }
  }
}

// The client's outcome notices, were they ever raised, would make the reward pending or drop it.
TEST_F(BtnFreeCoinTest, TheVideoOutcomeNoticesGateTheRewardUntilTeardown) {
  auto button = fnButtonWithAVideoReady();
  const int start = coins();
  fnAcceptOffer();
  rt::Event notComplete(AdmobController::VIDEO_WATCH_NOT_COMPLETE);
  AdmobController::instance().dispatchEvent(notComplete);
  host.activate();
  EXPECT_EQ(coins(), start);
  rt::Event complete(AdmobController::VIDEO_WATCH_COMPLETE);
  AdmobController::instance().dispatchEvent(complete);
  host.activate();
  EXPECT_EQ(coins(), start + 200);  // pending with no window open

  button->fnDestory();
  EXPECT_FALSE(AdmobController::instance().hasEventListener(AdmobController::VIDEO_WATCH_COMPLETE));
  EXPECT_FALSE(AdmobController::instance().hasEventListener(AdmobController::VIDEO_WATCH_NOT_COMPLETE));
}

// Teardown from any state: a pending reward is never paid, and the button answers no tap.
TEST_F(BtnFreeCoinTest, TeardownDiscardsAPendingRewardAndEndsEveryListener) {
  auto button = fnButtonWithAVideoReady();
  const int start = coins();
  fnAcceptOffer();
  admobClient->m_ready = true;
  fnTapFace();  // the next offer is open and popping in
  button->fnDestory();
  host.deactivate();
  host.advance(30000);
  host.activate();
  EXPECT_EQ(coins(), start);
  const int taps = played("button");
  fnTapFace();
  EXPECT_TRUE(driver.tap("btn_no"));
  EXPECT_EQ(played("button"), taps);
  EXPECT_TRUE(watch->visible());
  EXPECT_EQ(admobClient->m_shown, 1);
}

}  // namespace
