/*
 * Tests texts against patterns and cuts out the text between two patterns, all through the
 * runtime's regex class. The fixed tests compile their pattern once, on the first call, while
 * match(), matchStrLength() and between() compile at each call. Tests search the text, so a
 * pattern without ^ and $ is satisfied by a fitting piece anywhere in it.
 */
#include "orvenda/util/RegExpHelper.h"

#include <string>

#include "runtime/regex/Regex.h"
#include "runtime/trace/Trace.h"

namespace {

// The texts between `prefix` and `suffix`: the body is captured right after the prefix's own groups.
std::vector<std::string> between(std::string_view source, std::string_view prefix, std::string_view suffix,
                                 bool acrossLines, bool all) {
  // Compiled alone to count its groups: after the prefix "(a)(b)" the body is group 3. It also
  // catches a prefix such as "a)(b", which is malformed alone but compiles once wrapped in "(?:"
  // and ")".
  const rt::Regex prefixAlone(prefix);
  // The lazy "*?" stops at the nearest suffix; "[\s\S]" takes in the line ends that the dot leaves
  // out.
  const std::string body = acrossLines ? "([\\s\\S]*?)" : "(.*?)";
  // The suffix is a lookahead and is not consumed, so it can serve as the next prefix: with ","
  // for both, ",a,b," yields "a" and "b".
  const rt::Regex regex("(?:" + std::string(prefix) + ")" + body + "(?=" + std::string(suffix) + ")");
  if (!prefixAlone.valid() || !regex.valid()) return {};
  const int group = prefixAlone.groups() + 1;
  if (all) return regex.all(source, group);
  if (auto first = regex.first(source, group)) return {std::move(*first)};
  return {};
}

}  // namespace

bool RegExpHelper::match(std::string_view pattern, std::string_view text) { return rt::Regex(pattern).search(text); }

bool RegExpHelper::matchChinese(std::string_view word) {
  static const rt::Regex pattern("[\\x{4E00}-\\x{9FA5}]");
  return pattern.search(word);
}
bool RegExpHelper::matchEnglish(std::string_view en) {
  static const rt::Regex pattern("[A-Za-z]");
  return pattern.search(en);
}
bool RegExpHelper::matchNumber(std::string_view num) {
  static const rt::Regex pattern("^[0-9]+$");
  return pattern.search(num);
}
bool RegExpHelper::matchEmail(std::string_view email) {
  static const rt::Regex pattern("\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*");
  return pattern.search(email);
}
// The range "A-z" also takes the six characters between "Z" and "a"; the test has always accepted them.
bool RegExpHelper::matchURL(std::string_view url) {
  static const rt::Regex pattern("[a-zA-z]+://[^\\s]*");
  return pattern.search(url);
}
bool RegExpHelper::matchPhone(std::string_view phone) {
  static const rt::Regex pattern("\\d{3}-\\d{8}|\\d{4}-\\d{7}");
  return pattern.search(phone);
}
bool RegExpHelper::matchQQ(std::string_view qq) {
  // Five or more digits, the first not zero; "012345" passes by its "12345".
  static const rt::Regex pattern("[1-9][0-9]{4,}");
  return pattern.search(qq);
}
bool RegExpHelper::matchPost(std::string_view post) {
  static const rt::Regex pattern("[1-9]\\d{5}(?!\\d)");
  return pattern.search(post);
}
bool RegExpHelper::matchIDcard(std::string_view idcard) {
  static const rt::Regex pattern("\\d{15}");
  return pattern.search(idcard);
}
bool RegExpHelper::matchTime(std::string_view time) {
  // The hour may be a single digit but the minutes need two: "7:05" passes, "7:5" does not.
  static const rt::Regex pattern("([01]?\\d|2[0-3]):[0-5]\\d");
  return pattern.search(time);
}
bool RegExpHelper::matchMobile(std::string_view num) {
  // An optional 0, then 1, then 3, 5 or 8, then nine digits: eleven digits in all, or twelve with
  // the 0.
  static const rt::Regex pattern("^0?1[358]\\d{9}$");
  return pattern.search(num);
}
bool RegExpHelper::matchDate(std::string_view num) {
  static const rt::Regex pattern("\\d{4}[./-]\\d{1,2}[./-]\\d{1,2}");
  return pattern.search(num);
}

bool RegExpHelper::matchStrLength(std::string_view str, int min, int max) {
  // Refused before the pattern is built, since a range such as {5,2} is malformed; equal bounds
  // are allowed and ask for an exact length.
  if (min < 0 || max < min) {
    rt::tracef("RegExpHelper: no text is from ", min, " to ", max, " characters long");
    return false;
  }
  return rt::Regex("^\\w{" + std::to_string(min) + "," + std::to_string(max) + "}$").search(str);
}

// The result is also empty when the suffix follows the prefix directly.
std::string RegExpHelper::interception(std::string_view source, std::string_view prefix, std::string_view suffix) {
  auto found = between(source, prefix, suffix, true, false);
  return found.empty() ? std::string() : std::move(found.front());
}

std::optional<std::vector<std::string>> RegExpHelper::matchMore(std::string_view source, std::string_view prefix,
                                                                std::string_view suffix) {
  auto found = between(source, prefix, suffix, false, true);
  // A returned list therefore holds at least one text; a pattern that does not compile also ends
  // as nullopt.
  if (found.empty()) return std::nullopt;
  return found;
}
