#pragma once
// A fast reader for JSON written in the plain form of the quiz sets: arrays, objects, whole numbers
// and ASCII strings without escapes, a few levels deep. It hands the values to a handler with the
// JSON library's event interface, in the order and with the arguments the library's own reader
// would. On anything outside that form, and on text that is not JSON, it stops without a verdict,
// so the caller reads the text again with the library, which knows every form and explains errors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class PlainJsonReader {
 public:
  enum class Outcome {
    Read,     // the whole text was JSON of the plain form, and the handler took every event
    Refused,  // the handler answered false to an event
    Unsure,   // the text leaves the plain form or is not JSON; nothing is known of it
  };

  template <class Handler>
  static Outcome fnRead(std::string_view text, Handler& handler) {
    PlainJsonReader reader(text);
    const Outcome outcome = reader.value(handler, 0);
    if (outcome != Outcome::Read) return outcome;
    reader.skipBlanks();
    return reader.m_p == reader.m_end ? Outcome::Read : Outcome::Unsure;
  }

 private:
  // Deeper texts are left to the library; the quiz sets are three levels deep.
  static constexpr int kMaxDepth = 16;
  // Longer numbers may leave 64 bits, where the library turns to floating point.
  static constexpr int kMaxDigits = 18;

  explicit PlainJsonReader(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

  void skipBlanks() {
    const char* p = m_p;
    while (p != m_end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    m_p = p;
  }

  static Outcome given(bool taken) { return taken ? Outcome::Read : Outcome::Refused; }

  template <class Handler>
  Outcome value(Handler& handler, int depth) {
    skipBlanks();
    if (m_p == m_end) return Outcome::Unsure;
    switch (*m_p) {
      case '[': return array(handler, depth + 1);
      case '{': return object(handler, depth + 1);
      case '"':
        if (!string()) return Outcome::Unsure;
        return given(handler.string(m_strText));
      default: return number(handler);
    }
  }

  // Reads a string at m_p into m_strText; false when it has escapes, control or non-ASCII bytes,
  // or no end.
  bool string() {
    const char* const start = m_p + 1;
    for (const char* p = start; p != m_end; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (c == '"') {
        m_strText.assign(start, static_cast<std::size_t>(p - start));
        m_p = p + 1;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
    }
    return false;
  }

  template <class Handler>
  Outcome number(Handler& handler) {
    const bool negative = *m_p == '-';
    const char* const digits = m_p + (negative ? 1 : 0);
    const char* p = digits;
    std::uint64_t whole = 0;
    while (p != m_end && *p >= '0' && *p <= '9') whole = whole * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const auto count = p - digits;
    // No digit (a literal or a stray character), a leading zero, too many digits, or a fraction
    // or exponent next: the library decides.
    if (count == 0 || count > kMaxDigits || (*digits == '0' && count > 1)) return Outcome::Unsure;
    if (p != m_end && (*p == '.' || *p == 'e' || *p == 'E')) return Outcome::Unsure;
    m_p = p;
    // The library reports a number with a minus sign as signed, any other as unsigned.
    if (negative) return given(handler.number_integer(-static_cast<std::int64_t>(whole)));
    return given(handler.number_unsigned(whole));
  }

  template <class Handler>
  Outcome array(Handler& handler, int depth) {
    return container(
        depth, [&] { return handler.start_array(static_cast<std::size_t>(-1)); }, ']',
        [&] {
          // Numbers, most of what the arrays hold, are read here rather than through another call
          // of value(), which the compiler cannot fold in.
          skipBlanks();
          const bool digit = m_p != m_end && ((*m_p >= '0' && *m_p <= '9') || *m_p == '-');
          return digit ? number(handler) : value(handler, depth);
        },
        [&] { return handler.end_array(); });
  }

  template <class Handler>
  Outcome object(Handler& handler, int depth) {
    return container(
        depth, [&] { return handler.start_object(static_cast<std::size_t>(-1)); }, '}',
        [&] {
          skipBlanks();
          if (m_p == m_end || *m_p != '"' || !string()) return Outcome::Unsure;
          skipBlanks();
          if (m_p == m_end || *m_p++ != ':') return Outcome::Unsure;
          if (!handler.key(m_strText)) return Outcome::Refused;
          return value(handler, depth);
        },
        [&] { return handler.end_object(); });
  }

  // Reads an array or object at m_p: reports its start by `start`, reads its members up to `close`,
  // each by `member`, separated by commas, then reports its end by `end`.
  template <class Start, class Member, class End>
  Outcome container(int depth, Start start, char close, Member member, End end) {
    if (depth > kMaxDepth) return Outcome::Unsure;
    ++m_p;
    if (!start()) return Outcome::Refused;
    skipBlanks();
    if (m_p != m_end && *m_p == close) {
      ++m_p;
      return given(end());
    }
    for (;;) {
      if (const Outcome o = member(); o != Outcome::Read) return o;
      skipBlanks();
      if (m_p == m_end) return Outcome::Unsure;
      if (*m_p == close) {
        ++m_p;
        return given(end());
      }
      if (*m_p++ != ',') return Outcome::Unsure;
    }
  }

  const char* m_p;
  const char* m_end;
  std::string m_strText;  // the string or key just read; reused, so short ones cost no allocation
};
