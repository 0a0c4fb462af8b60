#include "runtime/text/FontFace.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace rt {

namespace {

// The one FreeType library of the process; faces opened from it may live until exit.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

std::string ftError(FT_Error code) {
  const char* text = FT_Error_String(code);
  return text ? std::string(text) : "FreeType error " + std::to_string(code);
}

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// A face is usable when it maps Unicode and the outlines of the characters every text needs
// (digits, letters, space) load; a file cut short fails here rather than while painting.
bool probe(FT_Face face, std::string* error) {
  if (face->num_glyphs <= 0 || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    if (error) *error = "no Unicode glyphs";
    return false;
  }
  if (FT_Set_Char_Size(face, 0, 32 * 64, 72, 72) != 0) {
    if (error) *error = "cannot be sized";
    return false;
  }
  int mapped = 0;
  for (const char* p = "0123456789 AaZz"; *p; ++p) {
    const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(*p));
    if (glyph == 0) continue;
    ++mapped;
    if (const FT_Error e = FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP); e != 0) {
      if (error) *error = "glyph outlines unreadable: " + ftError(e);
      return false;
    }
  }
  if (mapped == 0) {
    if (error) *error = "no glyphs for digits or letters";
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::open(const std::string& path, int index, std::string* error) {
  FT_Library lib = library();
  if (!lib) {
    if (error) *error = "FreeType unavailable";
    return nullptr;
  }
  FT_Face face = nullptr;
  if (const FT_Error e = FT_New_Face(lib, path.c_str(), index, &face); e != 0) {
    if (error) *error = ftError(e);
    return nullptr;
  }
  if (!probe(face, error)) {
    FT_Done_Face(face);
    return nullptr;
  }
  cairo_font_face_t* cairo = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo may keep the face in its caches after we let go: it closes the FreeType face itself.
  if (cairo_font_face_status(cairo) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(cairo, &kFaceKey, face, releaseFace) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = cairo_status_to_string(cairo_font_face_status(cairo));
    cairo_font_face_destroy(cairo);
    FT_Done_Face(face);
    return nullptr;
  }
  return std::shared_ptr<FontFace>(new FontFace(path, face, cairo));
}

FontFace::FontFace(std::string path, FT_Face face, cairo_font_face_t* cairo)
    : path_(std::move(path)), face_(face), cairo_(cairo) {}

FontFace::~FontFace() { cairo_font_face_destroy(cairo_); }

std::string FontFace::familyName() const { return face_->family_name ? face_->family_name : ""; }

unsigned long FontFace::glyphIndex(char32_t c) const { return FT_Get_Char_Index(face_, c); }

void FontFace::synthesizeBold() { cairo_ft_font_face_set_synthesize(cairo_, CAIRO_FT_SYNTHESIZE_BOLD); }

bool FontFace::covers(std::u32string_view text) const {
  for (char32_t c : text) {
    if (c == U'\n' || c == U'\r' || c == U'\t') continue;
    if (glyphIndex(c) == 0) return false;
  }
  return true;
}

}  // namespace rt
