/*
 * Turns a number of seconds into a row of glyph clips, and keeps the clips so that the next call
 * can remove them before drawing anew.
 */
#include "item/ItemTime.h"

#include "lib/MinutesSeconds.h"
#include "runtime/clip/ClipLibrary.h"

namespace {
constexpr double kStartX = 90;
constexpr double kY = -110;
constexpr double kGap = 4;
constexpr int kSeparatorCode = 11;  // frame 12
}  // namespace

void ItemTime::fnTimeSeconds(int value) {
  for (const auto& glyph : m_arGlyph) removeChild(*glyph);
  m_arGlyph.clear();
  double x = kStartX;
  for (char c : MinutesSeconds(value).fnText()) {
    const int code = c == ':' ? kSeparatorCode : c - '0';
    auto glyph = rt::ClipLibrary::instance().make("QX_Number_Time");
    // Digit 7 shows frame 8, and the colon frame 12.
    glyph->gotoAndStop(code + 1);
    glyph->setX(x);
    glyph->setY(kY);
    x += kGap + glyph->width();
    addChild(glyph);
    m_arGlyph.push_back(glyph);
  }
}
