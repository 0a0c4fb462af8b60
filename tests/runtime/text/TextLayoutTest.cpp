/*
 * Lays out short strings and checks the resulting lines, widths, heights and glyph counts. The
 * expected widths come from other layouts in the same font, such as that of one word, so the cases
 * hold whatever advances the font has. Calls go through one helper unless they need another weight
 * or Chinese text, and a wrap width of 0 means that lines are not limited.
 */
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/FontRegistry.h"

namespace {

constexpr const char* kSans = rt::FontRegistry::kDefaultFamily;

rt::TextLayout lay(const std::string& text, double wrap = 0, bool multiline = true, double size = 20) {
  return rt::TextLayout::make(text, kSans, size, false, multiline, wrap);
}

TEST(TextLayoutTest, MeasuresWithTheFontsAdvances) {
  const auto one = lay("8");
  const auto four = lay("8888");
  ASSERT_EQ(one.lines().size(), 1u);
  EXPECT_GT(one.width(), 5);
  EXPECT_NEAR(four.width(), 4 * one.width(), 1e-6);
  EXPECT_NEAR(lay("8888", 0, true, 40).width(), 2 * four.width(), 1e-6);  // scales linearly
  EXPECT_GT(one.lineHeight(), 20);
  EXPECT_GT(one.ascent(), 10);
  EXPECT_LT(one.ascent(), one.lineHeight());
  EXPECT_EQ(lay("Bold").width() < rt::TextLayout::make("Bold", kSans, 20, true, true, 0).width(), true);
}

TEST(TextLayoutTest, BreaksLines) {
  const double word = lay("word").width();
  // Two words on one line measure 2 * word + space, so taking both words away leaves the advance
  // of the space.
  const double space = lay("word word").width() - 2 * word;
  struct Case {
    const char* what;
    std::string text;
    double wrap;
    bool multiline;
    size_t lines;
  } cases[] = {
      {"empty", "", 0, true, 0},
      {"one line", "word word", 0, true, 1},
      {"newline", "word\nword", 0, true, 2},
      {"cr lf is one break", "word\r\nword", 0, true, 2},
      {"trailing newline", "word\n", 0, true, 2},
      {"blank line kept", "word\n\nword", 0, true, 3},
      {"single-line field reads breaks as spaces", "word\nword", 0, false, 1},
      {"fits", "word word", 2 * word + space + 0.5, true, 1},
      {"wraps at the space", "word word", 2 * word, true, 2},
      {"wraps into three", "word word word", word + space, true, 3},
      {"long word broken inside", "wordwordword", word + 1, true, 3},
      {"wrapping in a single-line field", "word word", word + 1, false, 2},
  };
  for (const Case& c : cases) {
    const auto layout = lay(c.text, c.wrap, c.multiline);
    EXPECT_EQ(layout.lines().size(), c.lines) << c.what;
    // A wrap of 0 sets no limit, so there is nothing to compare the width with.
    if (c.wrap > 0) {
      EXPECT_LE(layout.width(), c.wrap) << c.what;
    }
    // Height follows from the line count alone: empty text has height 0, and a blank line counts
    // in full.
    EXPECT_NEAR(layout.height(), layout.lineHeight() * static_cast<double>(c.lines), 1e-9) << c.what;
  }
  // Trailing spaces of a wrapped line take no room; the next line starts with the word.
  const auto wrapped = lay("word   word", word + 2);
  ASSERT_EQ(wrapped.lines().size(), 2u);
  EXPECT_NEAR(wrapped.lines()[0].width, word, 1e-6);
  EXPECT_NEAR(wrapped.lines()[1].width, word, 1e-6);
  // Four glyphs are just "word", so the spaces at the break were not carried to the second line.
  EXPECT_EQ(wrapped.lines()[1].glyphs.size(), 4u);
}

TEST(TextLayoutTest, ChineseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
  const auto one = rt::TextLayout::make("字", kSans, 20, false, true, 0);
  ASSERT_EQ(one.face()->familyName(), rt::FontRegistry::kChineseFamily);
  const double w = one.width();
  // Three characters fit, with half a unit to absorb rounding, so six give two lines of three.
  const auto layout = rt::TextLayout::make("一二三四五六", kSans, 20, false, true, 3 * w + 0.5);
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(layout.lines()[0].glyphs.size(), 3u);
  // Three characters would fit here too, but the second line would then begin with "。". The break
  // moves one character earlier, giving two glyphs and then three.
  const auto punct = rt::TextLayout::make("一二三。四", kSans, 20, false, true, 3 * w + 0.5);
  ASSERT_EQ(punct.lines().size(), 2u);
  EXPECT_EQ(punct.lines()[1].glyphs.size(), 3u);  // "三。" moved down together
}

TEST(TextLayoutTest, MalformedTextAndOddSizesDoNotFail) {
  // The first two bytes can never occur in UTF-8, and the last two begin a three-byte character
  // that is cut short.
  EXPECT_EQ(lay("\xff\xfe ok \xe4\xb8").lines().size(), 1u);
  EXPECT_TRUE(lay("abc", 0, true, 0).lines().empty());
  EXPECT_TRUE(lay("abc", 0, true, -3).lines().empty());
  // The literal is split because the hex escape would otherwise swallow the b as a digit. The two
  // control characters yield no glyphs, which leaves a and b.
  EXPECT_EQ(lay("a\x01\x02" "b").lines()[0].glyphs.size(), 2u);
  // A tab is a space, not a missing-glyph box.
  const auto tab = lay("a\tb");
  EXPECT_NEAR(tab.width(), lay("a b").width(), 1e-9);
  EXPECT_NE(tab.lines()[0].glyphs[1].index, 0u);
}

}  // namespace
