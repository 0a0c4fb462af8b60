/*
 * Fits text by trial: sets it, measures it, and drops characters from the end until it fits.
 */
#include "lib/OneLineText.h"

#include "runtime/display/Utf8.h"

void OneLineText::fnSet(rt::TextField& field, const std::string& text, const std::string& placeholder) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    field.setText(placeholder);
    return;
  }
  field.setText(text);
  std::string kept = text;
  while (field.textWidth() > field.boxWidth() && !kept.empty()) {
    rt::Utf8::popBack(kept);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    // Set before the next measurement, so the ellipsis counts towards the width. If no character
    // fits, the ellipsis stands alone.
    field.setText(kept + kEllipsis);
  }
}
