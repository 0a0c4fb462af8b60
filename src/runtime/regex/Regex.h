#pragma once
// A compiled PCRE2 pattern over UTF-8 text, with look-ahead and look-behind. `$` matches only at the
// very end of the text (not before a final line end); "\r", "\n" and "\r\n" all end a line, so "."
// takes neither line end; \d, \w and \s are ASCII only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace rt {

class Regex {
 public:
  // A pattern that does not compile is traced; it then matches nothing. With `dotAll`, "." also
  // matches line ends.
  explicit Regex(std::string_view pattern, bool dotAll = false);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  bool valid() const { return m_code != nullptr; }
  // How many capturing groups the pattern has.
  int groups() const;

  // Whether the pattern is found anywhere in the text.
  bool search(std::string_view text) const;
  // The text of capture `group` in the first match, left to right; none without a match.
  std::optional<std::string> first(std::string_view text, int group = 0) const;
  // The text of capture `group` in every match, left to right, matches not overlapping.
  std::vector<std::string> all(std::string_view text, int group = 0) const;

 private:
  std::vector<std::string> collect(std::string_view text, int group, std::size_t limit) const;

  pcre2_real_code_8* m_code = nullptr;
};

}  // namespace rt
