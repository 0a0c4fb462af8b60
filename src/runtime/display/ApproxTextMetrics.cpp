/*
 * Lays text out greedily in one pass and reports the widest line, the line count and the height.
 * Characters gather in a word, which is placed once a blank, a break, a wide character or the end
 * completes it. The process-wide metrics are kept here too: the installed ones, else this
 * estimate.
 */
#include "runtime/display/ApproxTextMetrics.h"

#include <algorithm>
#include <vector>

#include "runtime/display/Utf8.h"

namespace rt {

namespace {

std::shared_ptr<const TextMetrics>& installed() {
  static std::shared_ptr<const TextMetrics> metrics;
  return metrics;
}

}  // namespace

const TextMetrics& TextMetrics::current() {
  static const ApproxTextMetrics approx;
  const auto& m = installed();
  return m ? *m : approx;
}

void TextMetrics::install(std::shared_ptr<const TextMetrics> metrics) { installed() = std::move(metrics); }

TextMetrics::Size ApproxTextMetrics::measure(std::string_view text, const TextFormat& format, bool multiline,
                                             double wrapWidth) const {
  const double narrow = (format.bold ? kBoldNarrowEm : kNarrowEm) * format.size;
  const auto advance = [&](char32_t c) { return Utf8::isWide(c) ? format.size : narrow; };

  Size size;
  if (text.empty()) return size;
  double line = 0;  // width of the line being filled, trailing blanks excluded
  double pending = 0;  // width of blanks after it, counted once a word follows
  double word = 0;  // width of the word being read (not yet placed)
  bool lineHasWord = false;
  const auto endLine = [&] {
    size.width = std::max(size.width, line);
    ++size.lines;
    line = pending = 0;
    lineHasWord = false;
  };
  const auto placeWord = [&] {
    if (word == 0) return;
    // At size 10, "ab cd" is 11 + 5.5 + 11 = 27.5 wide. With a wrap width of 25 "cd" starts a new
    // line and the blank is dropped, giving width 11, 2 lines and height 24.
    if (wrapWidth > 0 && lineHasWord && line + pending + word > wrapWidth) endLine();
    line += (lineHasWord ? pending : 0) + word;
    pending = 0;
    lineHasWord = true;
    word = 0;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = Utf8::next(text, pos);
    // Skipping the CR makes CRLF one break, or one blank in a single-line field.
    if (c == '\r' && pos < text.size() && text[pos] == '\n') continue;
    if ((c == '\n' || c == '\r') && !multiline) c = ' ';
    if (c == '\n' || c == '\r') {
      placeWord();
      endLine();
    } else if (c == ' ' || c == '\t') {
      placeWord();
      pending += narrow;
    } else if (Utf8::isWide(c)) {
      // A wide character is a word by itself, so a line may break on either side of it.
      placeWord();
      word = advance(c);
      placeWord();
    } else {
      // A word wider than the box alone is broken where it overflows.
      if (wrapWidth > 0 && !lineHasWord && word > 0 && word + advance(c) > wrapWidth) {
        line = word;
        lineHasWord = true;
        word = 0;
        endLine();
      }
      word += advance(c);
    }
  }
  placeWord();
  // Runs even with no word left, so a multiline "a\n" counts 2 lines.
  endLine();
  size.height = size.lines * kLineEm * format.size;
  return size;
}

}  // namespace rt
