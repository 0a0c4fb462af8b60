// Compiles a pattern once with PCRE2 and answers queries through one loop, collect(), which the
// public searches call with different limits. A pattern that does not compile is traced, and
// queries on it find nothing. The width macro has to stand before pcre2.h, which uses it to map
// the plain names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "runtime/regex/Regex.h"

#include <pcre2.h>

#include <memory>

#include "runtime/trace/Trace.h"

namespace rt {

Regex::Regex(std::string_view pattern, bool dotAll) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  // Broken UTF-8 in the searched text does not fail the match, and "$" matches only at the very
  // end, not before a final newline.
  const uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY | (dotAll ? PCRE2_DOTALL : 0u);
  // "\r" ends a line as "\n" does, so "." takes neither.
  std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
      pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
  if (!context) {
    trace("regex: no memory to compile a pattern");
    return;
  }
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
  m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset,
                         context.get());
  if (!m_code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    tracef("regex: pattern does not compile at offset ", offset, ": ", reinterpret_cast<const char*>(message));
  }
}

Regex::~Regex() { pcre2_code_free(m_code); }

int Regex::groups() const {
  uint32_t count = 0;
  if (m_code) pcre2_pattern_info(m_code, PCRE2_INFO_CAPTURECOUNT, &count);
  return static_cast<int>(count);
}

bool Regex::search(std::string_view text) const { return !collect(text, 0, 1).empty(); }

std::optional<std::string> Regex::first(std::string_view text, int group) const {
  auto found = collect(text, group, 1);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<std::string> Regex::all(std::string_view text, int group) const {
  // The largest size_t serves as "no limit".
  return collect(text, group, static_cast<std::size_t>(-1));
}

std::vector<std::string> Regex::collect(std::string_view text, int group, std::size_t limit) const {
  std::vector<std::string> out;
  // Group 0 is the whole match, so it is valid even for a pattern without groups.
  if (!m_code || group < 0 || group > groups()) return out;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(m_code, nullptr), &pcre2_match_data_free);
  if (!data) return out;
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  PCRE2_SIZE start = 0;
  while (out.size() < limit && start <= text.size()) {
    // The full text is passed with an offset, not a cut piece, so "^" and look-behinds still see
    // what comes before.
    const int rc = pcre2_match(m_code, subject, text.size(), start, 0, data.get(), nullptr);
    if (rc < 0) {
      if (rc != PCRE2_ERROR_NOMATCH) tracef("regex: match failed with code ", rc);
      break;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
    const auto g = static_cast<std::size_t>(group);
    // A group that took no part still adds an empty string, keeping one entry per match: "(a)|b"
    // on "ab" with group 1 gives "a" and "".
    if (ov[2 * g] != PCRE2_UNSET) out.emplace_back(text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
    else out.emplace_back();
    PCRE2_SIZE next = ov[1];
    // Without this step an empty match would repeat at the same place forever. "x*" on "axb" gives
    // "", "x", "", "".
    if (next == ov[0]) {
      // An empty match: step over one character (all of its UTF-8 bytes) before trying again.
      if (next >= text.size()) break;
      ++next;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    }
    start = next;
  }
  return out;
}

}  // namespace rt
