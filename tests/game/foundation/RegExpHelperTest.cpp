/*
 * Runs each RegExpHelper test against texts that should and should not match, mostly chosen at the
 * edge of a rule. Two tables share one parameterised test: one for the nickname character tests,
 * one for the remaining matchers and for match with a free pattern. The last two tests cover the
 * functions that return text found between a prefix and a suffix, where line ends decide the
 * result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "orvenda/util/RegExpHelper.h"

namespace {

struct Case {
  // Printed on failure to name the matcher; several cases share the same label.
  const char* test;
  std::function<bool(std::string_view)> run;
  std::string text;
  bool expected;
};

class RegExpHelperCases : public ::testing::TestWithParam<Case> {};

TEST_P(RegExpHelperCases, Matches) {
  EXPECT_EQ(GetParam().run(GetParam().text), GetParam().expected) << GetParam().test << " on \"" << GetParam().text << "\"";
}

using R = RegExpHelper;
// Wrapped in lambdas so that the table can hold them by short names. A Chinese character arrives
// as three UTF-8 bytes, "\xe4\xb8\xad" for U+4E2D, and must count as one character; two of the
// three bytes match nothing.
const auto chinese = [](std::string_view s) { return R::matchChinese(s); };
const auto english = [](std::string_view s) { return R::matchEnglish(s); };
const auto number = [](std::string_view s) { return R::matchNumber(s); };

// The three nickname tests, one character at a time.
const Case kNickname[] = {
    {"chinese", chinese, "\xe4\xb8\xad", true},             // U+4E2D
    {"chinese", chinese, "\xe4\xb8\x80", true},             // U+4E00, the first
    {"chinese", chinese, "\xe9\xbe\xa5", true},             // U+9FA5, the last
    {"chinese", chinese, "\xe4\xb7\xbf", false},            // U+4DFF, just below
    {"chinese", chinese, "\xe9\xbe\xa6", false},            // U+9FA6, just above
    {"chinese", chinese, "\xe4\xb8", false},                // a broken sequence
    {"chinese", chinese, "a", false},
    {"english", english, "a", true},
    {"english", english, "Z", true},
    {"english", english, "_", false},
    {"english", english, "\xc3\xa9", false},                // e acute
    {"number", number, "7", true},
    {"number", number, "", false},
    {"number", number, "7\n", false},
    {"number", number, "\xd9\xa3", false},                  // Arabic-Indic three
    {"any", [](std::string_view s) { return R::matchChinese(s) || R::matchEnglish(s) || R::matchNumber(s); }, "-",
     false},
    {"any", [](std::string_view s) { return R::matchChinese(s) || R::matchEnglish(s) || R::matchNumber(s); }, " ",
     false},
};

// The "length" cases take a minimum and a maximum: "ab_1" has four characters and just fits 2 to
// 4, "ab c" has four too but fails on the space, and the reversed limits 4 and 2 give false
// without an error. A malformed pattern such as "(unclosed" also gives false. "(?<=@)example"
// needs lookbehind, which std::regex does not support. The "url" match may lie anywhere in the
// text, while "mobile" accepts one leading 0 and refuses a missing digit.
const Case kOthers[] = {
    {"email", [](std::string_view s) { return R::matchEmail(s); }, "first.last+tag@mail.example.org", true},
    {"email", [](std::string_view s) { return R::matchEmail(s); }, "no-at-sign.example.org", false},
    {"url", [](std::string_view s) { return R::matchURL(s); }, "see https://example.org/x", true},
    {"url", [](std::string_view s) { return R::matchURL(s); }, "a_b://x", true},  // "_" lies in A-z
    {"url", [](std::string_view s) { return R::matchURL(s); }, "://x", false},
    {"phone", [](std::string_view s) { return R::matchPhone(s); }, "010-12345678", true},
    {"phone", [](std::string_view s) { return R::matchPhone(s); }, "0755-1234567", true},
    {"phone", [](std::string_view s) { return R::matchPhone(s); }, "01-1234567", false},
    {"qq", [](std::string_view s) { return R::matchQQ(s); }, "10001", true},
    {"qq", [](std::string_view s) { return R::matchQQ(s); }, "01234", false},
    {"post", [](std::string_view s) { return R::matchPost(s); }, "100080", true},
    {"post", [](std::string_view s) { return R::matchPost(s); }, "012345", false},
    {"idcard", [](std::string_view s) { return R::matchIDcard(s); }, "110101199001011234", true},
    {"idcard", [](std::string_view s) { return R::matchIDcard(s); }, "11010119900101", false},
    {"time", [](std::string_view s) { return R::matchTime(s); }, "23:59", true},
    {"time", [](std::string_view s) { return R::matchTime(s); }, "7:05", true},
    {"time", [](std::string_view s) { return R::matchTime(s); }, "24:6", false},
    {"mobile", [](std::string_view s) { return R::matchMobile(s); }, "13812345678", true},
    {"mobile", [](std::string_view s) { return R::matchMobile(s); }, "013812345678", true},
    {"mobile", [](std::string_view s) { return R::matchMobile(s); }, "14812345678", false},
    {"mobile", [](std::string_view s) { return R::matchMobile(s); }, "1381234567", false},
    {"date", [](std::string_view s) { return R::matchDate(s); }, "2014/7-05", true},
    {"date", [](std::string_view s) { return R::matchDate(s); }, "2014_07_05", false},
    {"length", [](std::string_view s) { return R::matchStrLength(s, 2, 4); }, "ab_1", true},
    {"length", [](std::string_view s) { return R::matchStrLength(s, 2, 4); }, "a", false},
    {"length", [](std::string_view s) { return R::matchStrLength(s, 2, 4); }, "ab c", false},
    {"length", [](std::string_view s) { return R::matchStrLength(s, 4, 2); }, "abc", false},
    {"match", [](std::string_view s) { return R::match("(?<=@)example", s); }, "me@example.org", true},
    {"match", [](std::string_view s) { return R::match("^abc$", s); }, "xabc", false},
    {"match", [](std::string_view s) { return R::match("(unclosed", s); }, "(unclosed", false},
    // No line end stands for "." or before "$", "\r" no more than "\n".
    {"match", [](std::string_view s) { return R::match("^a.b$", s); }, "a-b", true},
    {"match", [](std::string_view s) { return R::match("^a.b$", s); }, "a\nb", false},
    {"match", [](std::string_view s) { return R::match("^a.b$", s); }, "a\rb", false},
    {"match", [](std::string_view s) { return R::match("^ab$", s); }, "ab\r", false},
};

// With no name function the cases are just numbered, which is why the failure message prints label
// and text.
INSTANTIATE_TEST_SUITE_P(Nickname, RegExpHelperCases, ::testing::ValuesIn(kNickname));
INSTANTIATE_TEST_SUITE_P(Others, RegExpHelperCases, ::testing::ValuesIn(kOthers));

TEST(RegExpHelper, InterceptionTakesTheFirstShortestTextAcrossLines) {
  // A greedy match would run on to the last "</b>" and return "one\ntwo</b><b>three".
  EXPECT_EQ(R::interception("<b>one\ntwo</b><b>three</b>", "<b>", "</b>"), "one\ntwo");
  // Prefix and suffix are patterns, not plain text, so the bracket has to be escaped.
  EXPECT_EQ(R::interception("id=(7) id=(8)", "id=\\(", "\\)"), "7");
  // The prefix brings a capture group that holds "(", so taking group 1 blindly would return that
  // instead of "a".
  EXPECT_EQ(R::interception("(a)(b)", "(\\()", "\\)"), "a");  // the prefix's own group is skipped
  // Finding nothing gives an empty string here, whereas matchMore gives std::nullopt.
  EXPECT_EQ(R::interception("nothing here", "<b>", "</b>"), "");
}

// Unlike interception, a text found here may not contain a line end, though matching goes on past
// one.
TEST(RegExpHelper, MatchMoreTakesEveryTextOnOneLine) {
  // "[c" has no closing bracket and adds nothing to the list.
  EXPECT_EQ(R::matchMore("[a] [b]\n[c", "\\[", "\\]"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(R::matchMore("[a\nb]", "\\[", "\\]"), std::nullopt);
  EXPECT_EQ(R::matchMore("[a\rb]", "\\[", "\\]"), std::nullopt);
  // The "\r\n" between the brackets does no harm, but the "\r" inside "[b\r]" rules that text out,
  // leaving "a".
  EXPECT_EQ(R::matchMore("[a]\r\n[b\r]", "\\[", "\\]"), (std::vector<std::string>{"a"}));
  // The same kind of line end is kept when interception reads across it.
  EXPECT_EQ(R::interception("<b>one\r\ntwo</b>", "<b>", "</b>"), "one\r\ntwo");
}

}  // namespace
