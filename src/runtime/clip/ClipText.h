#pragma once
// The look and box of one text field of a clip, and what it says.
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/display/TextFormat.h"

namespace rt {

struct ClipText {
  using VAlign = TextField::VAlign;

  std::string content;  // UTF-8
  TextFormat format;
  VAlign valign = VAlign::Top;
  bool multiline = false;
  double w = 0, h = 0;  // the field's box; the element's x and y place it
};

}  // namespace rt
