#include "runtime/display/TextField.h"

#include <algorithm>

#include "runtime/display/TextMetrics.h"
#include "runtime/display/Utf8.h"

namespace rt {

void TextField::setText(std::string text) {
  if (text == text_ && format_ == defaultFormat_) return;
  text_ = std::move(text);
  format_ = defaultFormat_;
  invalidate();
}

void TextField::setFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  invalidate();
}

void TextField::setWidth(double w) {
  if (w == boxWidth_) return;
  boxWidth_ = w;
  invalidate();
}

void TextField::setHeight(double h) {
  if (h == boxHeight_) return;
  boxHeight_ = h;
  invalidate();
}

void TextField::setMultiline(bool v) {
  if (v == multiline_) return;
  multiline_ = v;
  invalidate();
}

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  invalidate();
}

void TextField::setEmbedFonts(bool v) {
  if (v == embedFonts_) return;
  embedFonts_ = v;
  invalidate();
}

double TextField::textWidth() const { return TextMetrics::current().measure(text_, format_, multiline_, wrapWidth()).width; }

double TextField::textHeight() const {
  return TextMetrics::current().measure(text_, format_, multiline_, wrapWidth()).height;
}

int TextField::numLines() const {
  // An empty field still has its one (empty) line.
  return std::max(1, TextMetrics::current().measure(text_, format_, multiline_, wrapWidth()).lines);
}

void TextField::typeText(std::string_view utf8) {
  std::string next = text_;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t c = Utf8::next(utf8, pos);
    if ((c == '\n' || c == '\r') && !multiline_) continue;
    const std::string_view piece = utf8.substr(start, pos - start);
    if (maxChars_ > 0 && Utf8::utf16Length(next) + Utf8::utf16Length(piece) > maxChars_) break;
    next.append(piece);
  }
  if (next == text_) return;
  text_ = std::move(next);
  invalidate();
}

void TextField::eraseLastChar() {
  if (text_.empty()) return;
  Utf8::popBack(text_);
  invalidate();
}

std::optional<Rect> TextField::contentBounds() const { return Rect{0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitContent(Point p) const { return Rect{0, 0, boxWidth_, boxHeight_}.contains(p); }

}  // namespace rt
