// The coin counter on coin changes, and the coin figure it shows for a gain.
#include "item/CoinIAP.h"

#include <string>

#include "BarsFixture.h"
#include "item/GamePassCoin.h"
#include "orvenda/util/EventManager.h"

namespace {

// Changes the coin total through GameConfig::coinRecord and checks what a CoinIAP counter on the
// headless stage does in answer: its total text, the gain figure, the sound and the analytics
// event. No test tells the counter to redraw; it must pick up each change from the record itself.
// Time passes just through host.advance, so the figure's 2000 ms hold and the 500 ms rise and fade
// after it can be probed to the millisecond. Changes add up within a case, so later totals depend
// on the earlier steps.
class CoinIAPTest : public BarsFixture {
 protected:
  void SetUp() override {
    BarsFixture::SetUp();
    // Must follow the base SetUp, which clears the store, and come before the counter is made,
    // whose first total is expected to be 200.
    LocalSaver::instance().save("COIN_RECORD", std::int64_t{200});
    counter = host.stage().addChild(std::make_shared<CoinIAP>());
    counter->setY(100);  // room above it for the figure's whole rise
    host.advance(1);  // the number font
  }
  std::string total() const { return counter->fnTotalText()->text(); }
  const GamePassCoin& figure() const { return *counter->fnGainFigure(); }
  const rt::Container& glyphRow() const { return *std::dynamic_pointer_cast<rt::Container>(figure().children().at(1)); }

  std::shared_ptr<CoinIAP> counter;
};

TEST_F(CoinIAPTest, AGainShowsItsFigureHoldsItAndFloatsItAway) {
  EXPECT_EQ(total(), "200");
  EXPECT_FALSE(figure().visible());

  // With an argument this adds a change, it does not set a total: 200 + 25 = 225.
  GameConfig::coinRecord.m_nCoinAmount(25);
  EXPECT_EQ(total(), "225");
  EXPECT_TRUE(figure().visible());
  EXPECT_EQ(figure().x(), 40);
  EXPECT_EQ(figure().y(), 40);
  EXPECT_EQ(figure().alpha(), 1);
  // Frame 12 is the plus sign and a digit d sits on frame d + 1, so 2 and 5 give 3 and 6.
  EXPECT_EQ(frames(glyphRow()), (std::vector<int>{12, 3, 6}));  // + 2 5
  EXPECT_EQ(played("coin"), 1);
  const auto hits = events("Game");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].action, "Player Coins");
  EXPECT_EQ(hits[0].label, "Player Coins :225");
  EXPECT_EQ(hits[0].value, 225);

  host.advance(1999);
  EXPECT_EQ(figure().y(), 40);  // held
  EXPECT_EQ(figure().alpha(), 1);
  // The 1 ms completes the hold begun at the gain; 250 ms is then half of the rise.
  host.advance(1 + 250);
  EXPECT_GT(figure().y(), -50);  // on its way up, fading
  EXPECT_LT(figure().y(), 40);
  EXPECT_LT(figure().alpha(), 1);
  host.advance(250);
  EXPECT_EQ(figure().y(), -50);
  EXPECT_EQ(figure().alpha(), 0);
  EXPECT_TRUE(figure().visible());  // faded, not hidden
}

TEST_F(CoinIAPTest, AtTheWindowsTopEdgeTheFigureRisesNoHigherThanTheEdge) {
  for (const double scale : {1.0, 0.75}) {
    SCOPED_TRACE(scale);
    counter->setY(0);
    counter->setScaleX(scale);
    counter->setScaleY(scale);
    GameConfig::coinRecord.m_nCoinAmount(15000);
    // Measured in stage coordinates while the figure is still held, since the edge is the stage's
    // and the counter may be scaled.
    const double heldTop = figure().getBounds(&host.stage()).y;
    host.advance(2000 + 500);
    EXPECT_NEAR(figure().getBounds(&host.stage()).y, 0, 1e-9);  // its top meets the edge
    EXPECT_LT(figure().y(), 40);  // it still rose
    EXPECT_GT(heldTop, 0);
    EXPECT_EQ(figure().alpha(), 0);
  }
}

TEST_F(CoinIAPTest, ATotalTooWideForItsFieldShowsWholeScaledDownToFit) {
  const rt::TextField& field = *counter->fnTotalText();
  const auto box = [&] { return field.getBounds(counter.get()); };
  const rt::Rect full = box();
  // Taken while the field is unscaled; once it shrinks, its y has to move down to keep this line.
  const double middle = field.y() + field.textHeight() / 2;
  EXPECT_EQ(full.x, 37);
  EXPECT_EQ(full.width, 150);
  struct Case {
    int delta;
    const char* shown;
    bool scaled;
  };
  // The order matters, as each delta applies to the total left by the row before.
  const Case cases[] = {
      {99999 - 200, "99999", false},
      {1, "100000", true},          // a gain past the field's width
      {1000000, "1100000", true},
      {-1100000, "0", false},       // a spend brings it back to its full size
      {-5, "-5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    GameConfig::coinRecord.m_nCoinAmount(c.delta);
    EXPECT_EQ(total(), c.shown);
    EXPECT_EQ(field.scaleX() < 1, c.scaled);
    EXPECT_EQ(field.scaleY(), field.scaleX());
    EXPECT_LE(field.textWidth(), field.boxWidth());  // nothing cut off
    // The box has to widen in the field's own units as the scale drops: at a scale of 0.75 it must
    // be 200 wide to still span 150.
    EXPECT_NEAR(box().x, full.x, 1e-9);              // the field's ends stay
    EXPECT_NEAR(box().right(), full.right(), 1e-9);
    EXPECT_NEAR(field.y() + field.scaleY() * field.textHeight() / 2, middle, 1e-9);  // and its middle line
  }
}

TEST_F(CoinIAPTest, ASpendOrAZeroChangeRedrawsTheTotalWithoutAFigure) {
  for (int delta : {-50, 0}) {
    SCOPED_TRACE(delta);
    GameConfig::coinRecord.m_nCoinAmount(delta);
    EXPECT_EQ(total(), std::to_string(GameConfig::coinRecord.m_nCoinAmount()));
    EXPECT_FALSE(figure().visible());
  }
  EXPECT_EQ(total(), "150");
  EXPECT_EQ(played("coin"), 0);
  // Both changes are reported, even the one of zero.
  EXPECT_EQ(events("Game").size(), 2u);
}

TEST_F(CoinIAPTest, TheFigureKeepsItsRightEndForGainsOfEveryLength) {
  struct Case {
    int gain;
    double x;
    std::vector<int> frames;
  };
  // Each digit after the first moves the figure 20 to the left, down to -20 at five digits, while
  // the row grows by 22. The last glyph thus shifts by just 2 a digit: 60 + 65 + 22 = 147 for 5,
  // 40 + 65 + 44 = 149 for 25.
  const Case cases[] = {
      {5, 60, {12, 6}},
      {25, 40, {12, 3, 6}},
      {150, 20, {12, 2, 6, 1}},
      {1500, 0, {12, 2, 6, 1, 1}},
      {15000, -20, {12, 2, 6, 1, 1, 1}},
      {123456, -20, {12, 2, 3, 4, 5, 6}},  // the first five digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    GameConfig::coinRecord.m_nCoinAmount(c.gain);
    EXPECT_EQ(figure().x(), c.x);
    EXPECT_EQ(frames(glyphRow()), c.frames);
    std::vector<double> at;
    for (std::size_t i = 0; i < c.frames.size(); ++i) at.push_back(65 + 22.0 * static_cast<double>(i));
    EXPECT_EQ(xs(glyphRow()), at);
    for (const auto& glyph : glyphRow().children()) EXPECT_EQ(glyph->y(), 18);
  }
}

TEST_F(CoinIAPTest, ANewGainReplacesTheFigureAndHoldsItFromItsOwnStart) {
  GameConfig::coinRecord.m_nCoinAmount(5);
  host.advance(1000);
  GameConfig::coinRecord.m_nCoinAmount(30);  // held: replaced, not added up
  EXPECT_EQ(frames(glyphRow()), (std::vector<int>{12, 4, 1}));
  // This is 2999 ms after the first gain, so a hold left running from that one would already have
  // moved the figure.
  host.advance(1999);
  EXPECT_EQ(figure().y(), 40);
  host.advance(2100);  // into the fade
  GameConfig::coinRecord.m_nCoinAmount(7);  // during the fade: the fade ends, a whole hold follows
  EXPECT_EQ(figure().y(), 40);
  EXPECT_EQ(figure().alpha(), 1);
  host.advance(1999);
  EXPECT_EQ(figure().y(), 40);
  EXPECT_EQ(figure().alpha(), 1);
  host.advance(501);
  EXPECT_EQ(figure().y(), -50);
  EXPECT_EQ(played("coin"), 3);
}

TEST_F(CoinIAPTest, TornDownItHearsNoChangeAndItsHoldAndFadeEnd) {
  GameConfig::coinRecord.m_nCoinAmount(5);
  host.advance(2100);  // fading
  const double y = figure().y();
  counter->fnDestory();
  host.advance(1000);
  EXPECT_EQ(figure().y(), y);  // the fade ended where it was
  // The record still takes the 40, but the total stays at 200 + 5 and no second sound plays.
  GameConfig::coinRecord.m_nCoinAmount(40);
  EXPECT_EQ(total(), "205");
  EXPECT_EQ(played("coin"), 1);

  // Discarded during a hold: nothing reaches it afterwards.
  auto second = std::make_shared<CoinIAP>();
  // Only the second counter hears this gain, which brings the plays to 2; the same gain after the
  // reset must add none.
  GameConfig::coinRecord.m_nCoinAmount(10);
  second.reset();
  GameConfig::coinRecord.m_nCoinAmount(10);
  host.advance(3000);
  EXPECT_EQ(played("coin"), 2);
}

}  // namespace
