#pragma once
// Text set in one face and size: lines of positioned glyphs, measured exactly as they are drawn.
#include <cairo.h>

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/text/FontFace.h"

namespace rt {

class TextLayout {
 public:
  struct Line {
    std::vector<cairo_glyph_t> glyphs;  // x from the line's start, y 0 on the baseline
    double width = 0;                   // without trailing spaces
  };

  // Lays out UTF-8 text in `family` (resolved by the font registry). With `multiline` the text's line
  // breaks start new lines (otherwise they read as spaces); a wrapWidth > 0 breaks lines to fit it,
  // between words and around Chinese characters, inside a word only when the word alone is too wide.
  static TextLayout make(std::string_view utf8, std::string_view family, double size, bool bold, bool multiline,
                         double wrapWidth);

  const std::vector<Line>& lines() const { return lines_; }
  double width() const;  // the widest line
  double height() const { return lineHeight_ * static_cast<double>(lines_.size()); }
  double lineHeight() const { return lineHeight_; }
  double ascent() const { return ascent_; }
  // The face and size to draw the glyphs with; no face when no font could be used at all.
  const std::shared_ptr<FontFace>& face() const { return face_; }
  double size() const { return size_; }

  // The options every text is measured and drawn with, so that layout does not depend on the scale.
  static const cairo_font_options_t* fontOptions();
  // The options a text's outlines are taken with: unhinted, so that they scale as they are.
  static const cairo_font_options_t* outlineOptions();

 private:
  std::vector<Line> lines_;
  double lineHeight_ = 0;
  double ascent_ = 0;
  double size_ = 0;
  std::shared_ptr<FontFace> face_;
};

}  // namespace rt
