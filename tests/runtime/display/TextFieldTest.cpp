#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/display/TextMetrics.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

namespace {

TEST(TextField, TextSetLaterTakesTheDefaultFormatWhileSetFormatRestylesNow) {
  rt::TextField t;
  t.setText("12:00");
  const rt::TextFormat number{"Arial_Hebrew_Scholar", 40, 0x444444};
  t.setDefaultFormat(number);
  EXPECT_EQ(t.format().size, 12);  // shown text keeps its style until set again
  t.setText("12:01");
  EXPECT_EQ(t.format(), number);
  t.setFormat({"", 20});
  EXPECT_EQ(t.format().size, 20);
  EXPECT_EQ(t.defaultFormat(), number);
}

TEST(TextField, LinesFollowTheBoxAndTheFlags) {
  struct Case {
    const char* text;
    bool multiline;
    bool wordWrap;
    double width;
    int lines;
  };
  // With the built-in measure, a size-10 Latin character is 5.5 wide and a Chinese one 10.
  const Case cases[] = {
      {"", false, false, 100, 1},
      {"one line only", false, false, 10, 1},
      {"a\nb", false, false, 100, 1},
      {"a\nb", true, false, 100, 2},
      {"aaaa bbbb cccc", true, true, 50, 2},  // "aaaa bbbb" is 49.5 wide and fits
      {"aaaa bbbb cccc", true, true, 40, 3},
      {"aaaa bbbb cccc", true, false, 40, 1},  // no wrapping
      {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", true, true, 25, 2},
      {"aaaaaaaaaaaaaaaaaaaa", true, true, 55, 2},  // a word wider than the box breaks inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::TextField t(rt::TextFormat{"", 10});
    t.setMultiline(c.multiline);
    t.setWordWrap(c.wordWrap);
    t.setWidth(c.width);
    t.setText(c.text);
    EXPECT_EQ(t.numLines(), c.lines);
  }
  rt::TextField t(rt::TextFormat{"", 10});
  t.setText("abcd");
  EXPECT_DOUBLE_EQ(t.textWidth(), 22);
  EXPECT_DOUBLE_EQ(t.textHeight(), 12);
}

TEST(TextField, TypingHonoursTheLimitInSixteenBitUnits) {
  rt::TextField t;
  t.setType(rt::TextField::Type::Input);
  t.setMaxChars(3);
  t.typeText("a\xF0\x9F\x98\x80" "b");  // an emoji takes two units
  EXPECT_EQ(t.text(), "a\xF0\x9F\x98\x80");
  t.eraseLastChar();
  EXPECT_EQ(t.text(), "a");
  t.typeText("\n");  // a one-line field takes no line break
  EXPECT_EQ(t.text(), "a");
  t.setText("longer than the limit");  // code is not limited
  EXPECT_EQ(t.text(), "longer than the limit");
}

// Typing and erasing that change the text tell the field's listeners; code setting it, typing that
// the limit stops and erasing an empty field do not.
TEST(TextField, OnlyInputThatChangesTheTextRaisesChange) {
  struct Ear : rt::Owner {
    std::vector<std::string> heard;
    void onChange(rt::Event& e) { heard.push_back(static_cast<rt::TextField*>(e.target())->text()); }
  } ear;
  auto t = std::make_shared<rt::TextField>();
  t->setType(rt::TextField::Type::Input);
  t->setMaxChars(2);
  t->addEventListener(rt::TextField::kChange, rt::Handler<rt::Event&>(&ear, &Ear::onChange));
  t->typeText("ab");
  t->typeText("c");  // past the limit
  t->setText("xy");
  t->eraseLastChar();
  t->eraseLastChar();
  t->eraseLastChar();  // nothing left
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"ab", "x", ""}));
}

// Typed text may reach a JSON body: what is not UTF-8 goes in as U+FFFD, one for each broken byte.
TEST(TextField, TypedBytesThatAreNotUtf8BecomeReplacementCharacters) {
  const std::string kReplacement = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {"stray byte", "a\xFF" "b", "a" + kReplacement + "b"},
      {"cut sequence", "\xE4\xB8", kReplacement + kReplacement},
      {"overlong slash", "\xC0\xAF", kReplacement + kReplacement},
      {"surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
      {"Chinese stays", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
      {"a typed replacement stays", kReplacement, kReplacement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::TextField t;
    t.setType(rt::TextField::Type::Input);
    t.typeText(c.typed);
    EXPECT_EQ(t.text(), c.kept);
  }
}

TEST(TextField, AnInstalledMeasureServesEveryField) {
  struct Fixed : rt::TextMetrics {
    Size measure(std::string_view, const rt::TextFormat&, bool, double) const override { return {7, 8, 3}; }
  };
  rt::TextMetrics::install(std::make_shared<Fixed>());
  rt::TextField t;
  EXPECT_EQ(t.numLines(), 3);
  EXPECT_EQ(t.textWidth(), 7);
  rt::TextMetrics::install(nullptr);
  EXPECT_EQ(t.numLines(), 1);
}

}  // namespace
