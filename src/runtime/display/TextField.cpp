/*
 * Holds a text field's content and styling and edits the text on input. Text set by code goes
 * through setText and raises no event, while typing and erasing end in changedByInput, which does.
 * Sizes and line counts are not stored: each query measures the current text afresh.
 */
#include "runtime/display/TextField.h"

#include <algorithm>

#include "runtime/display/TextMetrics.h"
#include "runtime/display/Utf8.h"
#include "runtime/event/Event.h"

namespace rt {

void TextField::setText(std::string text) {
  // Equal text alone is not enough to return: after setFormat, setting the same text must still
  // bring the default format back.
  if (text == text_ && format_ == defaultFormat_) return;
  text_ = std::move(text);
  format_ = defaultFormat_;
  invalidate();
}

void TextField::setFormat(const TextFormat& format) { change(format_, format); }

void TextField::setWidth(double w) { change(boxWidth_, w); }

void TextField::setHeight(double h) { change(boxHeight_, h); }

void TextField::setVerticalAlign(VAlign v) { change(verticalAlign_, v); }

double TextField::textTop(double textHeight) const {
  if (verticalAlign_ == VAlign::Top) return 0;
  // With a box of 100, a text of 40 starts at 30 (middle) or 60 (bottom); one of 120 starts at 0,
  // not above the box.
  const double room = std::max(0.0, boxHeight_ - textHeight);
  return verticalAlign_ == VAlign::Middle ? room / 2 : room;
}

void TextField::setMultiline(bool v) { change(multiline_, v); }

void TextField::setWordWrap(bool v) { change(wordWrap_, v); }

void TextField::setEmbedFonts(bool v) { change(embedFonts_, v); }

TextMetrics::Size TextField::measured() const {
  return TextMetrics::current().measure(text_, format_, multiline_, wordWrap_ ? boxWidth_ : 0);
}

double TextField::textWidth() const { return measured().width; }

double TextField::textHeight() const { return measured().height; }

// An empty field still has its one (empty) line.
int TextField::numLines() const { return std::max(1, measured().lines); }

void TextField::typeText(std::string_view utf8) {
  // Built in a copy, so one call raises at most one change event.
  std::string next = text_;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t c = Utf8::next(utf8, pos);
    if ((c == '\n' || c == '\r') && !multiline_) continue;
    // A broken byte goes in as U+FFFD, so the text stays UTF-8 wherever it is sent.
    const std::string_view piece = c == 0xFFFD && pos - start == 1 ? "\xEF\xBF\xBD" : utf8.substr(start, pos - start);
    // Stops at the first piece that does not fit: with 4 of 5 units used, an emoji (2 units) ends
    // the input, even if a single letter follows.
    if (maxChars_ > 0 && Utf8::utf16Length(next) + Utf8::utf16Length(piece) > maxChars_) break;
    next.append(piece);
  }
  if (next == text_) return;
  text_ = std::move(next);
  changedByInput();
}

void TextField::eraseLastChar() {
  if (text_.empty()) return;
  Utf8::popBack(text_);
  changedByInput();
}

void TextField::changedByInput() {
  invalidate();
  Event change(kChange);
  // Comes last, so listeners read the new text and may call setText without raising another
  // change.
  dispatchEvent(change);
}

std::optional<Rect> TextField::contentBounds() const { return Rect{0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitContent(Point p) const { return Rect{0, 0, boxWidth_, boxHeight_}.contains(p); }

}  // namespace rt
