#include "item/NumberFontText.h"

#include <gtest/gtest.h>

#include <memory>

#include "handler/CifrolaNumberFontLoadHandler.h"
#include "support/ManualTime.h"

// The loader keeps the font for the rest of the process once it has it, so one case walks the
// whole life of a number text: before the font, after it, and made once the font is there.
TEST(NumberFontTextTest, ShowsTextAtOnceAndTakesTheNumberFontWhenItArrives) {
  ManualTime time;
  NumberFontText waiting(40, 0x444444, 40, 20, 200);
  auto discarded = std::make_unique<NumberFontText>(30, 0x000000, 0, 0, 100);
  waiting.setText("00:00");
  EXPECT_EQ(waiting.field()->text(), "00:00");
  EXPECT_FALSE(waiting.styled());
  EXPECT_TRUE(waiting.field()->format().font.empty());
  discarded.reset();  // torn down before the font came: never reached

  time.advance(1);
  ASSERT_TRUE(waiting.styled());
  EXPECT_EQ(waiting.field()->format().font, CifrolaNumberFontLoadHandler::FONT_NAME);
  EXPECT_EQ(waiting.field()->format().size, 40);
  EXPECT_EQ(waiting.field()->format().color, 0x444444u);
  EXPECT_EQ(waiting.field()->text(), "00:00");
  waiting.setText("01:02");  // later texts keep the number font
  EXPECT_EQ(waiting.field()->format().font, CifrolaNumberFontLoadHandler::FONT_NAME);

  NumberFontText late(20, 0x000000, 0, 0, 50);  // served inside its own request
  EXPECT_TRUE(late.styled());
}
