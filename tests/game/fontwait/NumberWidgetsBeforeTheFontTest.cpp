// The coin counter, the stage clock and the hint price while the number font is still loading, and once it has
// come. The loader keeps the font for the rest of the process, so this program holds this one case.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameConfig.h"
#include "button/BtnHint.h"
#include "handler/CifrolaNumberFontLoadHandler.h"
#include "item/CoinIAP.h"
#include "item/GameTime.h"
#include "item/NumberFontText.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/render/Painter.h"

TEST(NumberWidgetsBeforeTheFontTest, ShowTheirNumbersAtOnceAndTakeTheFontWhenItComes) {
  rt::HeadlessHost host;
  rt::Painter painter;  // the real fonts' widths, which differ from font to font
  auto audio = std::make_shared<rt::SilentAudio>();
  rt::Audio::install(audio);
  ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
  LocalSaver::instance().clear();
  LocalSaver::instance().save("COIN_RECORD", std::int64_t{340});
  LocalSaver::instance().save("time_3_8", std::string("02:10"));
  GameConfig::stage_quiz = std::make_shared<Quiz>(8, 3, std::vector<int>{1}, std::vector<int>{}, std::vector<int>{},
                                                  std::vector<int>{1});
  ASSERT_EQ(CifrolaNumberFontLoadHandler::fnGetInstance().embeddedFont, nullptr);

  auto counter = host.stage().addChild(std::make_shared<CoinIAP>());
  auto clock = host.stage().addChild(std::make_shared<GameTime>());
  auto hint = host.stage().addChild(std::make_shared<BtnHint>());
  std::shared_ptr<rt::TextField> price;
  for (const auto& child : hint->children())
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) price = field;
  ASSERT_TRUE(price);
  EXPECT_EQ(price->text(), "50");
  EXPECT_TRUE(price->format().font.empty());
  const auto& total = *counter->fnTotalText();
  const auto& time = *clock->fnTimeText();
  EXPECT_EQ(total.text(), "340");  // before the font
  EXPECT_EQ(time.text(), "02:10");
  EXPECT_TRUE(total.format().font.empty());
  EXPECT_TRUE(time.format().font.empty());

  GameConfig::coinRecord.m_nCoinAmount(15);  // a gain before the font
  EXPECT_EQ(total.text(), "355");
  EXPECT_TRUE(counter->fnGainFigure()->visible());

  // A field that fits its text to its box, fitted in the fallback font.
  NumberFontText wide(50, 0xFFFF33, 37, 2, 150, rt::TextFormat::Align::Right);
  wide.fnFitToBox();
  wide.setText("2147483647");
  const double fallbackWidth = wide.field()->textWidth();
  EXPECT_NEAR(fallbackWidth * wide.field()->scaleX(), 150, 1e-9);

  host.advance(1);  // the font arrives
  // The wide text is fitted again in the number font.
  EXPECT_NE(wide.field()->textWidth(), fallbackWidth);
  EXPECT_LE(wide.field()->textWidth(), wide.field()->boxWidth());
  EXPECT_NEAR(wide.field()->textWidth() * wide.field()->scaleX(), 150, 1e-9);
  for (const rt::TextField* field : {&total, &time, static_cast<const rt::TextField*>(price.get())}) EXPECT_EQ(field->format().font, CifrolaNumberFontLoadHandler::FONT_NAME);
  EXPECT_EQ(total.text(), "355");
  EXPECT_EQ(total.format().size, 50);
  EXPECT_EQ(total.format().color, 0xFFFF33u);
  EXPECT_EQ(total.format().align, rt::TextFormat::Align::Right);
  EXPECT_EQ(time.text(), "02:10");
  EXPECT_EQ(time.format().size, 40);
  EXPECT_EQ(time.format().color, 0x444444u);

  GameConfig::coinRecord.m_nCoinAmount(-5);  // and after it
  EXPECT_EQ(total.text(), "350");
  EXPECT_EQ(total.format().font, CifrolaNumberFontLoadHandler::FONT_NAME);
  host.advance(1998);
  EXPECT_EQ(counter->fnGainFigure()->y(), 40);  // held from the gain, font or not
  host.advance(502);
  EXPECT_EQ(counter->fnGainFigure()->alpha(), 0);
  counter->fnDestory();
  GameConfig::stage_quiz = nullptr;
}
