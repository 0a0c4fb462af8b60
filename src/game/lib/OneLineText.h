#pragma once
// Puts a text into a one-line field so that it never runs past the field's box: a text too wide is
// cut at a character and ends with an ellipsis; a text with nothing to show (empty or only blanks)
// shows a placeholder instead. Only the first kMaxChars characters of a text are ever laid out, and
// the cut is found by halving, so a text of any length (a server's, say) costs a few layouts.
#include <cstddef>
#include <string>

#include "runtime/display/TextField.h"

class OneLineText {
 public:
  OneLineText() = delete;

  static constexpr const char* kEllipsis = "\u2026";
  // More characters than any one-line field of the game can show; a longer text is cut here first.
  static constexpr std::size_t kMaxChars = 64;

  // Shows `text` in `field`, cut to the field's box width, or `placeholder` when it shows nothing:
  // the longest start of the text that fits with the ellipsis after it (blanks before the ellipsis
  // dropped), or the whole text when it fits.
  static void fnSet(rt::TextField& field, const std::string& text, const std::string& placeholder);
};
