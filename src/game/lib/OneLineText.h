#pragma once
// Puts a text into a one-line field so that it never runs past the field's box: a text too wide is
// cut at a character and ends with an ellipsis; a text with nothing to show (empty or only blanks)
// shows a placeholder instead.
#include <string>

#include "runtime/display/TextField.h"

class OneLineText {
 public:
  OneLineText() = delete;

  static constexpr const char* kEllipsis = "\u2026";

  // Shows `text` in `field`, cut to the field's box width, or `placeholder` when it shows nothing.
  static void fnSet(rt::TextField& field, const std::string& text, const std::string& placeholder);
};
