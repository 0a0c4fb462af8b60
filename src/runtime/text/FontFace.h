#pragma once
// One face of a font file, opened with FreeType and drawn through Cairo.
#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

typedef struct FT_FaceRec_* FT_Face;

namespace rt {

class FontFace {
 public:
  // Opens face `index` of the file. Null when the file cannot be read or is not a usable font;
  // `error` (when given) then says why.
  static std::shared_ptr<FontFace> open(const std::string& path, int index = 0, std::string* error = nullptr);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  cairo_font_face_t* cairoFace() const { return cairo_; }
  const std::string& path() const { return path_; }
  // The family name the file gives its face.
  std::string familyName() const;
  // Whether the face has a glyph for every code point of the text.
  bool covers(std::u32string_view text) const;
  // The glyph of a code point; 0 (the missing-glyph box) when the face has none.
  unsigned long glyphIndex(char32_t c) const;
  // Draws this face emboldened from here on (for a family without a bold face of its own).
  void synthesizeBold();

 private:
  FontFace(std::string path, FT_Face face, cairo_font_face_t* cairo);

  std::string path_;
  FT_Face face_;
  cairo_font_face_t* cairo_;
};

}  // namespace rt
