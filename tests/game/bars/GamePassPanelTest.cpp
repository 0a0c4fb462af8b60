// The pass panel: the stage time it shows, its coin award once per stage, and the end-of-mode
// notice as a button under a finger.
#include "ui/GamePassPanel.h"

#include <cstdint>
#include <string>

#include "BarsFixture.h"
#include "item/GameTime.h"
#include "orvenda/util/EventManager.h"
#include "runtime/input/PointerEvent.h"
#include "ui/GameEnd.h"
#include "ui/MenuTopBar.h"

namespace {

// Counts the coin changes announced on the bus, with their amounts.
class CoinChanges : public rt::Owner {
 public:
  // Counting lasts as long as the object, so a test limits what it observes by the scope it puts
  // this in.
  CoinChanges() {
    EventManager::instance().register_(QXEvent::QX_COIN_CHANGE_EVENT, EventManager::Handler(this, &CoinChanges::heard));
  }
  // The bus is a singleton that outlives this object, so the handler has to go before the object
  // does. Removal names the same object and method as the registration.
  ~CoinChanges() override {
    EventManager::instance().remove(QXEvent::QX_COIN_CHANGE_EVENT, EventManager::Handler(this, &CoinChanges::heard));
  }
  std::vector<std::int64_t> deltas;

 private:
  // Needs each event of this kind to be a QXEvent whose argument holds exactly a std::int64_t, the
  // type std::get asks for.
  void heard(rt::Event& e) { deltas.push_back(std::get<std::int64_t>(static_cast<QXEvent&>(e).m_eventArgs)); }
};

// Counts the taps that reach a node.
class Taps : public rt::Owner {
 public:
  explicit Taps(rt::Node& on) { on.addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &Taps::heard)); }
  int count = 0;

 private:
  void heard(rt::Event&) { ++count; }
};

class GamePassPanelTest : public BarsFixture {
 protected:
  void SetUp() override {
    BarsFixture::SetUp();
    LocalSaver::instance().save("COIN_RECORD", std::int64_t{200});
  }
  // The tap test's coordinates are offsets from this position, so moving the panel means moving
  // those taps too.
  std::shared_ptr<GamePassPanel> fnPanel() {
    auto panel = host.stage().addChild(std::make_shared<GamePassPanel>());
    panel->setX(360);
    panel->setY(800);
    return panel;
  }
  // This helper and the next depend on the panel's child order: the clock at index 1 and the coin
  // figure at 2. Another type at that index gives null.
  static std::shared_ptr<GameTime> clockOf(const GamePassPanel& panel) {
    return std::dynamic_pointer_cast<GameTime>(panel.getChildAt(1));
  }
  static std::shared_ptr<GamePassCoin> coinsOf(const GamePassPanel& panel) {
    return std::dynamic_pointer_cast<GamePassCoin>(panel.getChildAt(2));
  }
  static int coins() { return GameConfig::coinRecord.m_nCoinAmount(); }
};

TEST_F(GamePassPanelTest, AFirstPassPaysTheStagesCoinsOnceAndALaterPassNothing) {
  struct Case {
    unsigned mode, stage;
    int pays;
  };
  // In mode 3 the award grows with the stage: 25 at stage 5, 30 at 205, 60 at 910. Stage 101 pays
  // nothing although 100 and 105 both pay 25, so the table holds paying and non-paying neighbours.
  const Case cases[] = {
      {3, 5, 25},    {3, 100, 25},   {3, 101, 0},    {3, 105, 25},  {3, 205, 30},   {3, 910, 60},
      {8, 600, 160}, {2, 10, 20},    {2, 15, 0},     {2, 1000, 50}, {1, 5, 0},      {6, 10, 0},
      {4, 5, 30},    {5, 5, 50},     {7, 5, 100},    {9, 5, 30},    {10, 5, 35},    {11, 5, 40},
      {3, 1010, 0},  {11, 5000, 0},  // bands beyond the tables pay 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "_" + std::to_string(c.stage));
    // The award is remembered per mode and stage, for example under earned_coin_3_5, so each row
    // of the table is a first pass of its own.
    const std::string key = "earned_coin_" + std::to_string(c.mode) + "_" + std::to_string(c.stage);
    fnSetQuiz(c.mode, c.stage);
    auto bar = host.stage().addChild(std::make_shared<MenuTopBar>());
    // The balance carries over from row to row, so each row is measured against its own starting
    // amount.
    const int before = coins();
    {
      CoinChanges changes;
      auto first = fnPanel();
      first->fnGamePass();
      EXPECT_EQ(stored(key), rt::StoredValue(std::int64_t{c.pays}));  // 0 is kept too
      EXPECT_EQ(coins(), before + c.pays);
      EXPECT_EQ(changes.deltas, std::vector<std::int64_t>{c.pays});  // announced even for 0
      EXPECT_EQ(coinsOf(*first)->visible(), c.pays > 0);
      if (c.pays > 0) {
        const auto row = std::dynamic_pointer_cast<rt::Container>(coinsOf(*first)->getChildAt(1));
        std::vector<int> expected{12};
        // Same glyph rule as on the counter: the plus is frame 12, and '2' gives 2 + 1 = 3.
        for (char d : std::to_string(c.pays)) expected.push_back(d - '0' + 1);
        EXPECT_EQ(frames(*row), expected);
      }
      host.stage().removeChild(*first);
    }
    {
      // A fresh listener starts empty, so this proves the second pass announces nothing at all,
      // not even 0. A stored 0 therefore counts as already awarded, just like a paid amount.
      CoinChanges changes;
      auto second = fnPanel();
      second->fnGamePass();
      EXPECT_EQ(coins(), before + c.pays);
      EXPECT_TRUE(changes.deltas.empty());
      EXPECT_FALSE(coinsOf(*second)->visible());
      EXPECT_EQ(stored(key), rt::StoredValue(std::int64_t{c.pays}));
      host.stage().removeChild(*second);
    }
    // Tearing the bar down stops its counter from following the coins; otherwise counters from
    // earlier rows would react to later awards.
    bar->fnDestory();
    host.stage().removeChild(*bar);
  }
}

TEST_F(GamePassPanelTest, ThePaidCoinsShowOnTheBarsCounterWithTheCoinSound) {
  fnSetQuiz(3, 5);
  // The bar has to be there before the pass, because its counter plays the sound when the change
  // is announced. A count of exactly one also shows that the panel adds no sound of its own.
  auto bar = host.stage().addChild(std::make_shared<MenuTopBar>());
  fnPanel()->fnGamePass();
  EXPECT_EQ(played("coin"), 1);
  fnSetQuiz(2, 15);
  fnPanel()->fnGamePass();  // pays nothing: no figure, no sound
  EXPECT_EQ(played("coin"), 1);
  bar->fnDestory();
}

TEST_F(GamePassPanelTest, ShowsTheTimeTheClockStoredAtItsLastTick) {
  fnSetQuiz(3, 57);
  auto clock = host.stage().addChild(std::make_shared<GameTime>());
  auto panel = fnPanel();
  EXPECT_EQ(clockOf(*panel)->fnTimeText()->text(), "00:00");
  clock->fnTimeStart();
  // 65 full seconds have ticked and the remaining half second is not counted, hence 01:05.
  host.advance(65500);
  // The clock's pass sets the stored time back to 00:00, so in the reverse order the panel would
  // read zero.
  panel->fnGamePass();  // the pass order: the panel first, then the clock
  clock->fnGamePass();
  EXPECT_EQ(clockOf(*panel)->fnTimeText()->text(), "01:05");
  EXPECT_EQ(stored("time_3_57"), rt::StoredValue(std::string("00:00")));
  host.advance(5000);
  EXPECT_EQ(clockOf(*panel)->fnTimeText()->text(), "01:05");  // the panel's clock never ticks
}

TEST_F(GamePassPanelTest, ATapAnywhereOnThePanelReachesIt) {
  fnSetQuiz(3, 5);
  auto panel = fnPanel();
  // Stage 5 of mode 3 pays 25, which makes the coin figure visible, so the second tap below has
  // something to land on.
  panel->fnGamePass();
  Taps taps(*panel);
  driver.tapDesign(360 + 150 + 60, 800 + 85 + 45);   // on the clock
  driver.tapDesign(360 + 150 + 30, 800 + 165 + 36);  // on the coin
  driver.tapDesign(360 - 300, 800 + 40);             // on the card
  driver.tapDesign(360, 800 + 300);                  // below it
  EXPECT_EQ(taps.count, 3);
}

TEST_F(GamePassPanelTest, WithoutARecordThePassPaysNothing) {
  fnSetQuiz(3, 5);
  auto panel = fnPanel();
  // The record goes only after the panel is built, so it is the pass itself that has to cope with
  // null: it leaves a trace and keeps the balance at the saved 200.
  GameConfig::stage_quiz = nullptr;
  panel->fnGamePass();
  EXPECT_EQ(coins(), 200);
  EXPECT_FALSE(coinsOf(*panel)->visible());
  EXPECT_TRUE(traces.has("no current record"));
}

TEST_F(GamePassPanelTest, TheEndNoticeIsAButtonInTheDevicesLanguage) {
  for (const char* lang : {EnumLang::EN, EnumLang::CH}) {
    SCOPED_TRACE(lang);
    // The language is set before the notice is built, and each round builds a new one.
    GameConfig::device_Language = lang;
    auto end = host.stage().addChild(std::make_shared<GameEnd>());
    end->setX(360);
    end->setY(640);
    const auto mc = std::dynamic_pointer_cast<rt::Clip>(end->getChildAt(0));
    ASSERT_TRUE(mc);
    const auto layers = layersShown(*mc);
    ASSERT_EQ(layers.size(), 3u);
    // Each of the three layers must belong to the same language. CH shows the layers marked TW:,
    // as there are just the two sets here.
    for (const auto& layer : layers) EXPECT_EQ(layer.substr(0, 3), std::string(lang) == EnumLang::EN ? "EN:" : "TW:");
    Taps taps(*end);
    host.pointerDown(360, 640);
    EXPECT_EQ(mc->currentFrame(), 3);  // pressed under the finger
    host.pointerUp(360, 640);
    // The finger is still over the button when it lifts, so the clip goes to its hover frame 2 and
    // not back to 1.
    EXPECT_EQ(mc->currentFrame(), 2);
    EXPECT_EQ(taps.count, 1);
    host.stage().removeChild(*end);
  }
}

}  // namespace
