// The hint button's price along the ladder, kept per mode and stage in the store across bars (each
// bar is a new visit to the stage), back to the first rung at a pass, and sound when the store holds
// something that is not a price.
#include <gtest/gtest.h>

#include "FootBarFixture.h"
#include "handler/CifrolaNumberFontLoadHandler.h"

namespace {

// Reads the hint price in three places that have to agree while a stage is being played: the
// number the bar returns, the text on its button and the entry in the store. Building a bar loads
// the price from the store, or writes the first rung there, and fnSetHintCoinConsumeValue moves it
// one rung up. A pass resets the store alone, so the running bar and the store differ until the
// next bar is built.
class HintPriceTest : public FootBarFixture {
 protected:
  std::string shownPrice() const {
    const auto price = priceField();
    return price ? price->text() : "";
  }
  // The one text field of the hint button (its price).
  std::shared_ptr<rt::TextField> priceField() const {
    for (const auto& child : bar->children()) {
      auto* hint = dynamic_cast<BtnHint*>(child.get());
      if (!hint) continue;
      for (const auto& c : hint->children())
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(c)) return field;
    }
    return nullptr;
  }
  // Wraps a 64-bit integer, so comparing with it checks the stored type as well as the amount.
  static rt::StoredValue price(std::int64_t n) { return rt::StoredValue(n); }
};

TEST_F(HintPriceTest, ThePriceClimbsTheLadderAcrossVisitsTopsOutAt600AndAPassStoresTheFirstRung) {
  const std::string key = "hint_coin_consume_3_57";
  EXPECT_FALSE(stored(key).has_value());
  fnBuildBar();
  EXPECT_EQ(stored(key), price(50)) << "a stage never hinted stores the first rung";
  EXPECT_EQ(bar->fnGetHintCoint(), 50);
  EXPECT_EQ(shownPrice(), "50");

  // Three steps of 50 from the first rung: 50, 100, 150, 200.
  for (int i = 0; i < 3; ++i) bar->fnSetHintCoinConsumeValue();
  EXPECT_EQ(bar->fnGetHintCoint(), 200);
  EXPECT_EQ(shownPrice(), "200");
  EXPECT_EQ(stored(key), price(200));

  fnBuildBar();  // left unpassed and visited again
  EXPECT_EQ(bar->fnGetHintCoint(), 200);
  EXPECT_EQ(shownPrice(), "200");

  for (int rung : {250, 300, 350, 400, 450, 500, 550, 600, 600, 600}) {
    bar->fnSetHintCoinConsumeValue();
    EXPECT_EQ(bar->fnGetHintCoint(), rung);
    EXPECT_EQ(stored(key), price(rung));
  }
  EXPECT_EQ(shownPrice(), "600");

  bar->fnGamePass();
  EXPECT_EQ(stored(key), price(50));
  EXPECT_EQ(bar->fnGetHintCoint(), 600) << "the passed stage's bar keeps its last price";
  EXPECT_EQ(shownPrice(), "600");
  fnBuildBar();
  EXPECT_EQ(bar->fnGetHintCoint(), 50);
  EXPECT_FALSE(traces.has("BtnHint"));
}

TEST_F(HintPriceTest, EachModeAndStageKeepsItsOwnPrice) {
  struct Stage {
    std::uint32_t mode, index;
    int hints;
    int price;
  };
  // The first two stages share an index and the first and third share a mode, so a key that left
  // out either part would mix their prices. Two hints give 50 + 2 * 50 = 150.
  const Stage stages[] = {{3, 57, 2, 150}, {2, 57, 1, 100}, {3, 58, 0, 50}, {11, 7, 4, 250}};
  for (const Stage& s : stages) {
    fnSetStage(s.mode, s.index);
    fnBuildBar();
    for (int i = 0; i < s.hints; ++i) bar->fnSetHintCoinConsumeValue();
  }
  // A second round, after all the stages have been written, so a price overwritten by a later
  // stage would show.
  for (const Stage& s : stages) {
    SCOPED_TRACE("hint_coin_consume_" + std::to_string(s.mode) + "_" + std::to_string(s.index));
    fnSetStage(s.mode, s.index);
    fnBuildBar();
    EXPECT_EQ(bar->fnGetHintCoint(), s.price);
  }
}

TEST_F(HintPriceTest, AStoredValueThatIsNoRungStartsAgainAtTheFirstRung) {
  const std::string key = "hint_coin_consume_3_57";
  struct Case {
    const char* name;
    rt::StoreValue value;
    int shown;
  };
  const Case cases[] = {
      {"a rung saved as text", std::string("150"), 150},
      {"between rungs", std::int64_t{75}, 50},
      {"zero", std::int64_t{0}, 50},
      {"negative", std::int64_t{-100}, 50},
      {"above the ladder", std::int64_t{650}, 50},
      {"not a number", std::string("lots"), 50},
      {"a truth value", true, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalSaver::instance().save(key, c.value);
    fnBuildBar();
    EXPECT_EQ(bar->fnGetHintCoint(), c.shown);
    // Compared as a number, because the entry may be text or an integer.
    EXPECT_EQ(rt::storedNumber(stored(key)), c.shown);
    // Written behind the button's back, a value off the ladder steps to the first rung, not past it.
    LocalSaver::instance().save(key, c.value);
    bar->fnSetHintCoinConsumeValue();
    // A shown price of 50 marks the values off the ladder here, which stay at 50; the text "150"
    // steps on to 200. A case storing a valid 50 would need another expectation, since it would
    // step to 100.
    EXPECT_EQ(bar->fnGetHintCoint(), c.shown == 50 ? 50 : 200);
  }
  EXPECT_TRUE(traces.has("hint_coin_consume_3_57 holds no price of the ladder"));
}

TEST_F(HintPriceTest, WithoutACurrentRecordThePriceIsTheFirstRungAndNothingIsStored) {
  GameConfig::stage_quiz = nullptr;
  fnBuildBar();
  EXPECT_EQ(bar->fnGetHintCoint(), 50);
  // With no record to name a store key, the step still goes from 50 to 100.
  bar->fnSetHintCoinConsumeValue();
  EXPECT_EQ(bar->fnGetHintCoint(), 100);
  EXPECT_TRUE(traces.has("BtnHint: no current record"));
}

TEST_F(HintPriceTest, ThePriceShowsAtOnceAndTakesTheNumberFontWhenItArrives) {
  fnBuildBar();
  auto field = priceField();
  ASSERT_TRUE(field);
  // The font is not checked at this point: the loader keeps it for the whole process, so an
  // earlier case may already have brought it.
  EXPECT_EQ(field->text(), "50");
  host.advance(1);  // the font loader's answer
  EXPECT_EQ(field->format().font, CifrolaNumberFontLoadHandler::FONT_NAME);
  EXPECT_EQ(field->format().size, 26);
  EXPECT_EQ(field->format().color, 0xFFFF33u);
  EXPECT_EQ(field->format().align, rt::TextFormat::Align::Center);
  EXPECT_EQ(field->x(), 26);
  EXPECT_EQ(field->y(), 58);
  EXPECT_EQ(field->width(), 50);
  EXPECT_FALSE(field->mouseEnabled());
}

}  // namespace
