// What the stage screen pays and asks around a pass: the time-away reward of both video offers on
// both sides of its 70 s edge, and the rating prompt at its stage-record sums.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "button/BtnFreeCoin.h"

namespace {

struct AwayCase {
  const char* name;
  bool bFootBar;  // the foot bar's free-coin button, else the get-coins panel
  double awayMs;
  int reward;
};

class BattleAwayTest : public BattleFixture, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(BattleAwayTest, AVideoAcceptedOnTheStageScreenPaysByTheTimeAway) {
  const AwayCase& c = GetParam();
  onDevice();
  admobClient->m_ready = true;
  fnOpen(3, 11);
  setCoins(c.bFootBar ? 500 : 10);
  if (c.bFootBar) {
    auto button = nodesOf<BtnFreeCoin>(*fnCurrent());
    ASSERT_EQ(button.size(), 1u);
    ASSERT_TRUE(driver.tap(*button.front()));
    host.advance(300);
    ASSERT_TRUE(tapNamedIn(*button.front(), "btn_yes"));
  } else {
    auto panel = openGainCoinPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapNamedIn(*panel, "video_EN"));
  }
  const int before = coins();
  host.deactivate();
  host.advance(c.awayMs);
  host.activate();
  EXPECT_EQ(coins(), before + c.reward);
  host.deactivate();
  host.activate();
  EXPECT_EQ(coins(), before + c.reward) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Edge, BattleAwayTest,
    ::testing::Values(AwayCase{"FootBarBackIn69s", true, 69000, 20}, AwayCase{"FootBarBackIn71s", true, 71000, 200},
                      AwayCase{"GetCoinsBackIn69s", false, 69000, 20}, AwayCase{"GetCoinsBackIn71s", false, 71000, 200}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
  const char* name;
  bool bRatedBefore;  // "APP_RATE" stored false before (else absent)
  int easyBefore;     // the Easy record; the other four stay at 1
  bool bShown;
};

class BattleRateTest : public BattleFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(BattleRateTest, TheRatingPromptShowsAfterAPassAtTheRaisedSumsOf16And26) {
  const RateCase& c = GetParam();
  if (c.bRatedBefore) LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
  GameConfig::stageRecord.m_nEasy(c.easyBefore);
  fnOpen(1, c.easyBefore);  // the newest stage: its pass raises the record
  solve();
  host.advance(1000);
  EXPECT_EQ(shown<RatePanel>() != nullptr, c.bShown) << "sum after the pass " << c.easyBefore + 5;
  EXPECT_EQ(stored(EnumLocalSave::APP_RATE), "false");
  if (c.bShown) {
    auto rate = shown<RatePanel>();
    EXPECT_EQ(battle()->children().back(), rate) << "on top of the screen";
    EXPECT_FALSE(tapPassPanel()) << "the prompt covers the pass panel";
    ASSERT_TRUE(tapNamedIn(*rate, "btn_wait"));
    EXPECT_TRUE(tapPassPanel());
  }
}

INSTANTIATE_TEST_SUITE_P(Sums, BattleRateTest,
                         ::testing::Values(RateCase{"FirstCallOnlyStoresFalse", false, 11, false},
                                           RateCase{"Sum15", true, 10, false}, RateCase{"Sum16", true, 11, true},
                                           RateCase{"Sum17", true, 12, false}, RateCase{"Sum26", true, 21, true},
                                           RateCase{"Sum27", true, 22, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class BattleLeaveTest : public BattleFixture {};

// Off a device both video offers of the stage screen say that no video is ready, in the same words:
// the foot bar's free-coin button and the get-coins panel that a hint without the coins opens.
TEST_F(BattleLeaveTest, OffADeviceBothVideoOffersSayNoVideoIsReady) {
  for (const char* language : {"en", "zh-TW", "zh-CN"}) {
    SCOPED_TRACE(language);
    GameConfig::device_Language = language;
    if (!app) fnStart();
    if (!standIn()) {
      ASSERT_TRUE(tapBack());
    }
    fnOpen(3, 11);
    setCoins(10);
    const auto texts = [&] { return driver.textsShown(); };
    const auto before = texts();
    auto button = nodesOf<BtnFreeCoin>(*fnCurrent());
    ASSERT_EQ(button.size(), 1u);
    ASSERT_TRUE(driver.tap(*button.front()));
    host.advance(300);
    auto barSays = texts();
    ASSERT_GT(barSays.size(), before.size()) << "the free-coin button's notice opened";
    ASSERT_TRUE(tapNamedIn(*button.front(), "btn_ok"));
    host.advance(300);

    auto panel = openGainCoinPanel();
    ASSERT_NE(panel, nullptr);
    const auto panelOpen = texts();
    ASSERT_TRUE(tapNamedIn(*panel, std::string("video_") + (std::string(language) == "en" ? "EN" : "TW")));
    host.advance(300);
    const auto panelSays = texts();
    // What each offer added to the screen: the notice's words, the same in both.
    const auto added = [](std::vector<std::string> after, const std::vector<std::string>& was) {
      for (const auto& t : was) {
        auto it = std::find(after.begin(), after.end(), t);
        if (it != after.end()) after.erase(it);
      }
      return after;
    };
    EXPECT_FALSE(added(panelSays, panelOpen).empty());
    EXPECT_EQ(added(panelSays, panelOpen), added(barSays, before));
    EXPECT_TRUE(vungleClient->m_plays.empty());
    EXPECT_EQ(shown<GainCoinPanel>(), panel) << "the panel stays open";
    ASSERT_TRUE(tapNamedIn(*panel, "btn_close"));
  }
}

TEST_F(BattleLeaveTest, ARewardStillPendingWhenTheStageIsLeftIsNeverPaid) {
  onDevice();
  admobClient->m_ready = true;
  fnOpen(3, 11);
  auto button = nodesOf<BtnFreeCoin>(*fnCurrent());
  ASSERT_EQ(button.size(), 1u);
  ASSERT_TRUE(driver.tap(*button.front()));
  host.advance(300);
  ASSERT_TRUE(tapNamedIn(*button.front(), "btn_yes"));
  const int before = coins();
  ASSERT_TRUE(tapBack());
  host.deactivate();
  host.advance(80000);
  host.activate();
  EXPECT_EQ(coins(), before);
}

}  // namespace
