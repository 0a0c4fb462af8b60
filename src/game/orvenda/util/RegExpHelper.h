#pragma once
// Text tests by pattern (nicknames, addresses, numbers). A digit is "0"-"9" and a word character
// "A"-"Z", "a"-"z", "0"-"9" or "_" only; text is UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RegExpHelper {
 public:
  RegExpHelper() = delete;

  // Whether the pattern is found anywhere in the text (it may tie itself to the ends with ^ and $).
  // A pattern that does not compile is traced and matches nothing.
  static bool match(std::string_view pattern, std::string_view text);

  static bool matchChinese(std::string_view word);  // holds a character U+4E00 to U+9FA5
  static bool matchEnglish(std::string_view en);    // holds a letter A-Z or a-z
  static bool matchNumber(std::string_view num);    // is one or more digits
  static bool matchEmail(std::string_view email);
  static bool matchURL(std::string_view url);
  static bool matchPhone(std::string_view phone);
  static bool matchQQ(std::string_view qq);
  static bool matchPost(std::string_view post);
  static bool matchIDcard(std::string_view idcard);
  static bool matchTime(std::string_view time);
  static bool matchMobile(std::string_view num);
  static bool matchDate(std::string_view num);
  // Is from `min` to `max` word characters and nothing else.
  static bool matchStrLength(std::string_view str, int min, int max);

  // The first shortest text between a match of `prefix` and one of `suffix` (both patterns), line
  // ends allowed; empty when there is none.
  static std::string interception(std::string_view source, std::string_view prefix, std::string_view suffix);
  // Every such text in order, line ends not allowed; none when there is none.
  static std::optional<std::vector<std::string>> matchMore(std::string_view source, std::string_view prefix,
                                                           std::string_view suffix);
};
