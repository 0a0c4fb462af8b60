/*
 * Builds the fee as a row of glyphs from its decimal text: 250 gives frames 3, 6 and 1 at x 0, 29
 * and 58.
 */
#include "item/TournamentCoins.h"

#include <string>

#include "runtime/clip/ClipLibrary.h"

TournamentCoins::TournamentCoins(int value) {
  const std::string text = std::to_string(value);
  double x = 0;
  for (char c : text) {
    auto glyph = rt::ClipLibrary::instance().make("QX_Number_Tournament");
    glyph->gotoAndStop(c >= '0' && c <= '9' ? c - '0' + 1 : 1);
    glyph->setX(x);
    addChild(glyph);
    x += kGlyphStep;
  }
  setMouseEnabled(false);
  setMouseChildren(false);
}
