// The top bars as a player's finger meets them: back at the button's place, placement after
// resizes, the stage badge's drop-in, and the counter's teardown with its bar.
#include <functional>
#include <string>

#include "BarsFixture.h"
#include "button/BtnBack.h"
#include "item/CoinIAP.h"
#include "item/ModeStage.h"
#include "runtime/input/PointerEvent.h"
#include "ui/GameTopBar.h"
#include "ui/LobbyTopBar.h"
#include "ui/MenuTopBar.h"

namespace {

// The factory returns the common base MenuTopBar, so one loop can drive each kind of bar. The
// badge flag says whether a ModeStage is expected among its children.
struct BarKind {
  const char* name;
  std::function<std::shared_ptr<MenuTopBar>()> make;
  bool badge;
};

const BarKind kBars[] = {
    {"GameTopBar", [] { return std::make_shared<GameTopBar>(); }, true},
    {"LobbyTopBar", [] { return std::make_shared<LobbyTopBar>(); }, false},
    {"MenuTopBar", [] { return std::make_shared<MenuTopBar>(); }, false},
};

// Searches direct children only, in child order, and returns the first of type T. Null means there
// is none, which the resize test uses to check that only GameTopBar has a badge.
template <class T>
std::shared_ptr<T> childOf(const rt::Container& bar) {
  for (const auto& child : bar.children())
    if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
  return nullptr;
}

class TopBarsTest : public BarsFixture {
 protected:
  void SetUp() override {
    BarsFixture::SetUp();
    fnSetQuiz(3, 57);
  }
  // The back button's middle, in design units, for the offset the bar was last placed with.
  void fnTapBack(double offset = 0) { driver.tapDesign(20 + 41 + offset, 7 + 38); }
};

TEST_F(TopBarsTest, BackDropsTheRecordPlaysTheClickAndRaisesTheBackEventOnTheBar) {
  for (const BarKind& kind : kBars) {
    SCOPED_TRACE(kind.name);
    // The back tap of the previous round set the record to null, so each bar needs it set again.
    fnSetQuiz(3, 57);
    LocalSaver::instance().save("time_3_57", std::string("01:02"));
    auto bar = host.stage().addChild(kind.make());
    // Two logs, on the bar and on its parent, show where the event is heard: the bar must get it
    // and the stage must not.
    QXLog onBar, onStage;
    onBar.listen(*bar);
    onStage.listen(host.stage());
    // Sounds add up over the rounds, so the click is measured against the count before this one.
    const int clicks = played("button");

    driver.tapDesign(300, 150);  // below the bar: nothing
    driver.tapDesign(600, 40);   // on the bar, away from back: nothing
    EXPECT_TRUE(onBar.details.empty());
    // The two misses must not drop the record either; otherwise the null check after the real tap
    // would prove nothing.
    ASSERT_NE(GameConfig::stage_quiz, nullptr);

    fnTapBack();
    ASSERT_EQ(onBar.details, std::vector<std::string>{QXEvent::QX_BACK_EVENT});
    EXPECT_FALSE(onBar.hadRecord[0]);  // the record was dropped before the bar's owner heard back
    EXPECT_FALSE(onBar.bubbled[0]);
    EXPECT_TRUE(onStage.details.empty());
    EXPECT_EQ(GameConfig::stage_quiz, nullptr);
    EXPECT_EQ(played("button"), clicks + 1);
    EXPECT_EQ(stored("time_3_57"), rt::StoredValue(std::string("01:02")));  // the stage's state stays

    bar->fnDestory();
    host.stage().removeChild(*bar);
  }
}

TEST_F(TopBarsTest, EachResizePlacesFromTheDesignPositionsPlusTheOffsetOfThatMoment) {
  for (const BarKind& kind : kBars) {
    SCOPED_TRACE(kind.name);
    fnSetQuiz(3, 57);
    auto bar = host.stage().addChild(kind.make());
    // Lets the badge finish its entrance, so no running tween interferes with the positions
    // checked below.
    host.advance(1000);  // the badge has dropped in
    const auto back = childOf<BtnBack>(*bar);
    const auto coins = childOf<CoinIAP>(*bar);
    const auto badge = childOf<ModeStage>(*bar);
    const auto backdrop = bar->getChildAt(0);
    ASSERT_TRUE(back && coins);
    ASSERT_EQ(badge != nullptr, kind.badge);

    // Repeated offsets catch a resize that adds to the current position: back must stay at 20 +
    // 100 = 120 the second time, not move to 220. Going down to 37.5 and 0 shows that earlier
    // offsets leave nothing behind.
    for (double offset : {100.0, 100.0, 37.5, 37.5, 0.0}) {
      SCOPED_TRACE(offset);
      GameConfig::object_adjuct_position_x = offset;
      bar->fnResize();
      // The backdrop takes no offset; only the controls on it move.
      EXPECT_EQ(backdrop->x(), -10);
      EXPECT_EQ(back->x(), 20 + offset);
      EXPECT_EQ(back->y(), 7);
      EXPECT_EQ(coins->x(), 450 + offset);
      EXPECT_EQ(coins->y(), 10);
      if (badge) {
        EXPECT_EQ(badge->x(), 160 + offset);
      }
    }
    GameConfig::object_adjuct_position_x = 100;
    bar->fnResize();
    bar->fnResize();
    QXLog log;
    log.listen(*bar);
    // The tap lands at 20 + 41 + 100 = 161, the button's middle after two resizes at the same
    // offset.
    fnTapBack(100);  // the moved button takes the tap at its new place
    EXPECT_EQ(log.details, std::vector<std::string>{QXEvent::QX_BACK_EVENT});
    // The offset is global, so it is put back before the next bar is built.
    GameConfig::object_adjuct_position_x = 0;
    bar->fnDestory();
    host.stage().removeChild(*bar);
  }
}

TEST_F(TopBarsTest, TheStageBarsBadgeDropsInAndSitsUnderTheCounter) {
  auto bar = host.stage().addChild(std::make_shared<GameTopBar>());
  const auto badge = childOf<ModeStage>(*bar);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->y(), 100);
  host.advance(500);
  // Halfway through, only the fact that the badge has left 100 is checked, so the shape of the
  // movement stays free.
  EXPECT_NE(badge->y(), 100);
  host.advance(500);
  EXPECT_EQ(badge->y(), 0);
  // A higher child index is drawn on top: the badge lies over the back button and under the
  // counter.
  EXPECT_LT(bar->getChildIndex(*badge), bar->getChildIndex(*childOf<CoinIAP>(*bar)));
  EXPECT_GT(bar->getChildIndex(*badge), bar->getChildIndex(*childOf<BtnBack>(*bar)));
  bar->fnDestory();
}

TEST_F(TopBarsTest, TornDownBarsCounterNoLongerFollowsTheCoins) {
  for (const BarKind& kind : kBars) {
    SCOPED_TRACE(kind.name);
    auto bar = host.stage().addChild(kind.make());
    const auto coins = childOf<CoinIAP>(*bar);
    GameConfig::coinRecord.m_nCoinAmount(10);
    // The local pointer keeps the counter alive after the teardown, so its text can be compared
    // with this one while the balance moves on by another 10.
    const std::string shown = coins->fnTotalText()->text();
    EXPECT_EQ(shown, std::to_string(GameConfig::coinRecord.m_nCoinAmount()));
    bar->fnDestory();
    GameConfig::coinRecord.m_nCoinAmount(10);
    EXPECT_EQ(coins->fnTotalText()->text(), shown);
    host.stage().removeChild(*bar);
  }
}

}  // namespace

TEST_F(TopBarsTest, AHiddenBackButtonTakesNoTap) {
  auto bar = host.stage().addChild(std::make_shared<MenuTopBar>());
  QXLog onBar;
  onBar.listen(*bar);
  bar->fnHideBack();
  fnTapBack();
  EXPECT_TRUE(onBar.details.empty());
  // The record surviving shows that no part of the back action ran, not just that the event was
  // missing.
  EXPECT_NE(GameConfig::stage_quiz, nullptr);
  bar->fnDestory();
}
