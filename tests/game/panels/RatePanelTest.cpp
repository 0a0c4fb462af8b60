// The rating prompt's rule over the stored "APP_RATE" and the sum of five stage records, and its
// two answers, tapped as a player would.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "PanelsFixture.h"
#include "button/BtnQuestionMark.h"
#include "ui/RatePanel.h"

namespace {

class RatePanelTest : public PanelsFixture {
 protected:
  // Sets the records of Easy, Normal, Hard, Expert and Master to add up to `sum` (each at least 1).
  static void fnSetRecords(int sum) {
    const std::array<int, 5> records{sum - 4, 1, 1, 1, 1};
    GameConfig::stageRecord.m_nEasy(records[0]);
    GameConfig::stageRecord.m_nNormal(records[1]);
    GameConfig::stageRecord.m_nHard(records[2]);
    GameConfig::stageRecord.m_nExpert(records[3]);
    GameConfig::stageRecord.m_nMaster(records[4]);
  }
  std::shared_ptr<RatePanel> fnPrompt() { return place(std::make_shared<RatePanel>(), 360, 0); }
  static rt::StoredValue stored() { return LocalSaver::instance().getValue(EnumLocalSave::APP_RATE); }
};

TEST_F(RatePanelTest, ShowsOnlyAtTheTwoSumsWhileNotYetRated) {
  struct Case {
    std::optional<bool> rated;  // "APP_RATE" before the call; none: absent
    int sum;
    bool shows;
  };
  const Case cases[] = {
      {std::nullopt, 16, false}, {std::nullopt, 26, false},  // the first call only stores false
      {false, 5, false},         {false, 15, false},         {false, 16, true},  {false, 17, false},
      {false, 25, false},        {false, 26, true},          {false, 27, false}, {false, 36, false},
      {true, 16, false},         {true, 26, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rated " + (c.rated ? std::to_string(*c.rated) : std::string("absent")) + ", sum " +
                 std::to_string(c.sum));
    host.stage().removeChildren();
    LocalSaver::instance().clear();
    if (c.rated) LocalSaver::instance().save(EnumLocalSave::APP_RATE, *c.rated);
    fnSetRecords(c.sum);
    auto prompt = fnPrompt();
    EXPECT_FALSE(prompt->visible());
    prompt->fnShowPanel();
    EXPECT_EQ(prompt->visible(), c.shows);
    EXPECT_EQ(stored(), rt::StoredValue(c.rated.value_or(false)));
  }
}

TEST_F(RatePanelTest, TheOtherModesRecordsDoNotCount) {
  LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
  fnSetRecords(15);
  GameConfig::stageRecord.m_nVeryEasy(2);
  GameConfig::stageRecord.m_nHell(3);
  GameConfig::stageRecord.m_nSpecial3(9);
  auto prompt = fnPrompt();
  prompt->fnShowPanel();
  EXPECT_FALSE(prompt->visible());
}

TEST_F(RatePanelTest, WaitHidesAndTheNextPassAtTheSameSumShowsItAgain) {
  LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
  fnSetRecords(16);
  auto prompt = fnPrompt();
  prompt->fnShowPanel();
  ASSERT_TRUE(driver.tap("btn_wait"));
  EXPECT_FALSE(prompt->visible());
  EXPECT_EQ(stored(), rt::StoredValue(false));
  EXPECT_TRUE(audio->plays().empty());
  EXPECT_TRUE(device->m_opened.empty());
  prompt->fnShowPanel();  // a replayed stage leaves the sum at 16
  EXPECT_TRUE(prompt->visible());
}

TEST_F(RatePanelTest, YesOpensThisAppsStorePageAndThePromptNeverComesBack) {
  onDevice();
  LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
  fnSetRecords(26);
  auto prompt = fnPrompt();
  prompt->fnShowPanel();
  ASSERT_TRUE(driver.tap("btn_yes"));
  EXPECT_EQ(device->m_opened, std::vector<std::string>{"market://details?id=com.quizcube.game&reviewId=0"});
  EXPECT_FALSE(prompt->visible());
  EXPECT_EQ(stored(), rt::StoredValue(true));
  EXPECT_TRUE(audio->plays().empty());
  prompt->fnShowPanel();
  EXPECT_FALSE(prompt->visible());
  // A later screen's prompt stays away too.
  auto next = fnPrompt();
  next->fnShowPanel();
  EXPECT_FALSE(next->visible());
}

// The prompt covers the screen: a tap beside its dialog reaches nothing below.
TEST_F(RatePanelTest, WhileShownItsCoverTakesTheTapsMeantForTheScreenBelow) {
  auto help = place(std::make_shared<BtnQuestionMark>(), 190, 105);
  BoardEvents ear;
  ear.listen(*help);
  LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
  fnSetRecords(16);
  auto prompt = fnPrompt();
  prompt->fnShowPanel();
  driver.tapDesign(190 + 36, 105 + 36);
  EXPECT_TRUE(ear.details.empty());
  ASSERT_TRUE(driver.tap("btn_wait"));
  driver.tapDesign(190 + 36, 105 + 36);
  EXPECT_EQ(ear.details.size(), 1u);
}

}  // namespace
