// The mode board's coin counter at the window's shapes: any total shows whole inside the counter's
// field (a wide one scaled down to fit, a negative one with its sign), and a gain's figure stays
// inside the window all through its hold and its rise. COIN_COUNTER_PREVIEW_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Enum/EnumLocalSave.h"
#include "FittingFixture.h"
#include "item/CoinIAP.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"

namespace {

class CoinCounterTest : public FittingFixture {
 protected:
  void fnShot(const std::string& name) {
    const char* dir = std::getenv("COIN_COUNTER_PREVIEW_DIR");
    if (!dir) return;
    rt::Snapshot::of(host.stage()).writePng((std::filesystem::path(dir) / (m_shape.name() + "_" + name + ".png")).string());
  }

  rt::Painter painter;  // real fonts
};

// Where the total's text stands in the counter: the field's box, as scaled and placed.
rt::Rect textBox(const CoinIAP& counter) { return counter.fnTotalText()->getBounds(&counter); }

TEST_F(CoinCounterTest, AnyTotalShowsWholeInsideItsField) {
  struct Case {
    std::int64_t total;
    bool scaled;  // too wide for the field at the counter's size
  };
  const Case cases[] = {{0, false}, {99999, false}, {100000, true}, {INT_MAX, true}, {-5, false}};
  for (const WindowShape& shape : {WindowShape{720, 1280}, WindowShape{540, 1170}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(shape.name() + " " + std::to_string(c.total));
      fnLaunch(shape);
      LocalSaver::instance().save(EnumLocalSave::COIN_RECORD, c.total);  // as an edited store may hold it
      ASSERT_TRUE(fnTitleToMenu());
      const auto counter = fnShown<CoinIAP>();
      ASSERT_TRUE(counter);
      const auto& field = *counter->fnTotalText();
      EXPECT_EQ(field.text(), std::to_string(c.total));
      // Nothing of the text is cut off by its box, and the box stays where the field stands.
      EXPECT_LE(field.textWidth(), field.boxWidth());
      const rt::Rect box = textBox(*counter);
      EXPECT_GE(box.x, 37 - 0.01);
      EXPECT_LE(box.right(), 37 + 150 + 0.01);
      EXPECT_NEAR(box.right(), 187, 0.01);  // right-aligned: its right end stays put
      EXPECT_EQ(field.scaleX() < 1, c.scaled);
      EXPECT_EQ(field.scaleY(), field.scaleX());
      EXPECT_TRUE(fnWhole(counter.get()));
      fnShot("Coins_" + std::to_string(c.total));
      fnQuit();
    }
  }
}

TEST_F(CoinCounterTest, TheGainFigureStaysInsideTheWindowAllThroughItsRise) {
  for (const WindowShape& shape : shapes()) {
    SCOPED_TRACE(shape.name());
    fnLaunch(shape);
    ASSERT_TRUE(fnTitleToMenu());
    const auto counter = fnShown<CoinIAP>();
    ASSERT_TRUE(counter);
    GameConfig::coinRecord.m_nCoinAmount(15000);  // the widest figure
    const auto& figure = *counter->fnGainFigure();
    const double heldY = figure.getBounds(host.stagePtr().get()).y;
    for (int ms = 0; ms <= 2600; ms += 10) {
      SCOPED_TRACE(ms);
      if (figure.alpha() > 0) {
        EXPECT_TRUE(fnWhole(&figure));
      }
      if (ms == 1000 || ms == 2450) fnShot("Gain_" + std::to_string(ms));
      host.advance(10);
    }
    EXPECT_EQ(figure.alpha(), 0);  // faded out
    // It rose well above where it was held.
    EXPECT_LT(figure.getBounds(host.stagePtr().get()).y, heldY - 30 * GameConfig::stage_scale_ratio);
    fnQuit();
  }
}

}  // namespace
