// The quit dialog: the back key opens it (and is kept from leaving the app), no hides it, yes and
// the window's close tear the services down and end the app.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Enum/EnumSection.h"
#include "ShellFixture.h"
#include "conf/musicConfig.h"
#include "handler/KVRMusicHandler.h"
#include "orvenda/util/EventManager.h"
#include "runtime/device/DeviceDouble.h"
#include "runtime/display/TextField.h"
#include "runtime/input/KeyEvent.h"
#include "support/SectionTree.h"

namespace {

class QuitDialogTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fnRegister(EnumSection::SECTION_OPENING, "title");
  }
  // The dialog's container: the yes button's clip's parent.
  double dialogX() const { return dialog()->parent()->parent()->x(); }
  double dialogY() const { return dialog()->parent()->parent()->y(); }
};

// Counts what reaches it on the bus.
struct BusEar : rt::Owner {
  int heard = 0;
  void onEvent(rt::Event&) { ++heard; }
};

TEST_F(QuitDialogTest, TheBackKeyOpensTheDialogInsteadOfLeavingAndNoHidesIt) {
  fnStart();
  EXPECT_FALSE(dialogShown());
  EXPECT_FALSE(host_.pressKey(rt::KeyEvent::kBack));  // the default action (leaving) is prevented
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogX(), 360);
  EXPECT_EQ(dialogY(), 340);

  ASSERT_TRUE(driver_.tap("btn_no"));
  EXPECT_FALSE(dialogShown());
  EXPECT_FALSE(host_.stage().exitRequested());
  EXPECT_NE(TestSection::s_newest, nullptr);  // the game goes on where it was

  // The same dialog opens again; other keys are left alone.
  auto before = dialog();
  EXPECT_TRUE(host_.pressKey(rt::KeyEvent::kBackspace));
  EXPECT_FALSE(dialogShown());
  host_.pressKey(rt::KeyEvent::kBack);
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(dialog(), before);
}

// The dialog is built before start-up reads the language; its Chinese line reads in the device's
// script once it opens, under the English one.
TEST_F(QuitDialogTest, ItsChineseLineIsInTheScriptOfTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* chinese;
  };
  for (const Case& c : {Case{"zh-CN", "要离开游戏吗？"}, Case{"zh-hk", "要離開遊戲嗎？"}, Case{"zh-TW", "要離開遊戲嗎？"},
                        Case{"en", "要離開遊戲嗎？"}}) {
    SCOPED_TRACE(c.language);
    auto device = std::make_shared<rt::DeviceDouble>();
    device->m_language = c.language;
    rt::Device::install(device);
    fnStart();
    host_.pressKey(rt::KeyEvent::kBack);
    ASSERT_TRUE(dialogShown());
    std::vector<std::string> shown;
    for (const auto& field : nodesOf<rt::TextField>(*dialog()->parent()))
      if (field->visible() && field->parent()->visible()) shown.push_back(field->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Leave the game?", c.chinese}));
    host_.stage().removeChild(*app_);
    app_.reset();
    host_.advance(0);
  }
}

TEST_F(QuitDialogTest, TheBackKeyWhileOpenPlacesItAgainWithTheCurrentOffset) {
  fnStart();
  host_.pressKey(rt::KeyEvent::kBack);
  host_.resize(960, 1280);  // an open dialog follows the resize
  EXPECT_EQ(dialogX(), 480);
  host_.pressKey(rt::KeyEvent::kBack);
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(dialogX(), 480);
  // A tap at the middle of the wide window reaches its buttons.
  ASSERT_TRUE(driver_.tap("btn_no"));
  EXPECT_FALSE(dialogShown());
}

TEST_F(QuitDialogTest, YesTearsTheServicesDownReportsTheQuitAndEndsTheApp) {
  fnStart();
  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  host_.advance(10);
  ASSERT_TRUE(KVRMusicHandler::fnGetInstance().m_bIsPlaying);
  BusEar ear;
  EventManager::instance().register_("QX_COIN_CHANGE_EVENT", rt::Handler<rt::Event&>(&ear, &BusEar::onEvent));

  host_.pressKey(rt::KeyEvent::kBack);
  ASSERT_TRUE(driver_.tap("btn_yes"));
  EXPECT_FALSE(dialogShown());
  EXPECT_FALSE(KVRMusicHandler::fnGetInstance().m_bIsPlaying);
  EXPECT_EQ(audio_->musicChannel(), 0u);
  EventManager::instance().trigger(rt::Event("QX_COIN_CHANGE_EVENT"));
  EXPECT_EQ(ear.heard, 0);  // the bus was emptied
  EXPECT_TRUE(hasQuitEvent());
  EXPECT_TRUE(host_.stage().exitRequested());
}

TEST_F(QuitDialogTest, ClosingTheWindowEndsTheAppAsYesDoes) {
  fnStart();
  host_.close();
  EXPECT_TRUE(hasQuitEvent());
  EXPECT_TRUE(host_.stage().exitRequested());
}

TEST_F(QuitDialogTest, TheDialogLiesAboveTheSectionAndTakesTheTapsOnItsButtons) {
  fnStart();
  host_.pressKey(rt::KeyEvent::kBack);
  // The test section's face lies under the dialog's no button: the tap closes the dialog and does
  // not reach the section.
  journal().clear();
  ASSERT_TRUE(driver_.tap("btn_no"));
  EXPECT_TRUE(journal().empty());
}

}  // namespace
