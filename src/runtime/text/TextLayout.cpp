/*
 * Turns UTF-8 text into lines of positioned glyphs. TextLayout::make decodes the text, drops
 * control characters, asks the font registry for a face, measures the characters with cairo, then
 * cuts lines from the stored advances. The text, glyphs and advances arrays share one index, so
 * characters may be replaced but not added or removed once measured. Without a usable face the
 * result has no lines.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <string>

#include "runtime/display/Utf8.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {

// A code point takes at least one byte, so the byte count is enough to reserve; the loop relies on
// Utf8::next moving pos forward.
std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) out.push_back(Utf8::next(s, pos));
  return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Punctuation that never starts a line.
bool closes(char32_t c) {
  return std::u32string_view(U"，。、！？；：）」』》〉】,.!?;:)]}%").find(c) != std::u32string_view::npos;
}

// A wide character on either side allows a break, but closing punctuation stays with the character
// before it.
bool breaksBefore(char32_t prev, char32_t c) { return (Utf8::isWide(c) || Utf8::isWide(prev)) && !closes(c); }

cairo_scaled_font_t* scaledFont(const FontFace& face, double size) {
  cairo_matrix_t font, ctm;
  cairo_matrix_init_scale(&font, size, size);
  cairo_matrix_init_identity(&ctm);
  return cairo_scaled_font_create(face.cairoFace(), &font, &ctm, TextLayout::fontOptions());
}

// Grey anti-aliasing and unhinted metrics, so that layout does not depend on the scale.
cairo_font_options_t* optionsHinted(cairo_hint_style_t hinting) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(o, hinting);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  return o;
}

}  // namespace

const cairo_font_options_t* TextLayout::fontOptions() {
  static cairo_font_options_t* options = optionsHinted(CAIRO_HINT_STYLE_SLIGHT);
  return options;
}

const cairo_font_options_t* TextLayout::outlineOptions() {
  static cairo_font_options_t* options = optionsHinted(CAIRO_HINT_STYLE_NONE);
  return options;
}

double TextLayout::width() const {
  double w = 0;
  for (const Line& line : lines_) w = std::max(w, line.width);
  return w;
}

TextLayout TextLayout::make(std::string_view utf8, std::string_view family, double size, bool bold, bool multiline,
                            double wrapWidth) {
  TextLayout layout;
  layout.size_ = size;
  std::u32string text = decode(utf8);
  // Tabs show as spaces; other control characters show nothing.
  std::replace(text.begin(), text.end(), U'\t', U' ');
  std::erase_if(text, [](char32_t c) { return c < 0x20 && c != U'\n' && c != U'\r'; });
  // A size of zero or less gives no face and no lines, so width and height are 0.
  if (size <= 0) return layout;

  std::shared_ptr<FontFace> face = FontRegistry::instance().faceFor(family, bold, text);
  std::vector<unsigned long> glyphs(text.size());
  std::vector<double> advances(text.size());
  cairo_font_extents_t extents{};
  // A face that fails in cairo is replaced by the default family's, and the next pass overwrites
  // every glyph and advance. If the default resolves to the same face, the loop ends with none.
  while (face) {
    cairo_scaled_font_t* font = scaledFont(*face, size);
    cairo_scaled_font_extents(font, &extents);
    for (size_t i = 0; i < text.size(); ++i) {
      glyphs[i] = face->glyphIndex(text[i]);
      cairo_glyph_t g{glyphs[i], 0, 0};
      cairo_text_extents_t te;
      cairo_scaled_font_glyph_extents(font, &g, 1, &te);
      advances[i] = te.x_advance;
    }
    // The cairo font keeps its error status, so one check after the loop covers all the calls, but
    // it must be read before the font is destroyed.
    const cairo_status_t status = cairo_scaled_font_status(font);
    cairo_scaled_font_destroy(font);
    if (status == CAIRO_STATUS_SUCCESS) break;
    tracef("font: ", face->path(), " failed while measuring text: ", cairo_status_to_string(status));
    auto fallback = FontRegistry::instance().faceFor(FontRegistry::kDefaultFamily, bold, text);
    face = fallback == face ? nullptr : fallback;
  }
  if (!face) return layout;
  layout.face_ = face;
  layout.ascent_ = extents.ascent;
  layout.lineHeight_ = extents.height;

  auto emit = [&](size_t from, size_t to) {
    Line line;
    while (to > from && isSpace(text[to - 1])) --to;
    double x = 0;
    for (size_t i = from; i < to; ++i) {
      line.glyphs.push_back(cairo_glyph_t{glyphs[i], x, 0});
      x += advances[i];
    }
    line.width = x;
    layout.lines_.push_back(std::move(line));
  };
  auto isBreak = [&](size_t i) { return multiline && (text[i] == U'\n' || text[i] == U'\r'); };
  for (size_t i = 0; i < text.size(); ++i)
    if (!multiline && (text[i] == U'\n' || text[i] == U'\r')) {
      text[i] = U' ';
      glyphs[i] = face->glyphIndex(U' ');
    }

  size_t start = 0;
  while (start <= text.size()) {
    if (start == text.size()) {
      // A text that ends with a line break ends with an empty line; an empty text has none.
      if (start > 0 && isBreak(start - 1)) emit(start, start);
      break;
    }
    double x = 0;
    size_t i = start;
    size_t breakAt = std::u32string::npos;
    bool overflow = false;
    for (; i < text.size() && !isBreak(i); ++i) {
      if (isSpace(text[i])) {
        breakAt = i;
      } else {
        if (i > start && breaksBefore(text[i - 1], text[i])) breakAt = i;
        // The i > start condition accepts a line's first character whatever its width, so a glyph
        // wider than wrapWidth cannot stall the loop. Spaces skip this test because emit trims
        // them from the line's end.
        if (wrapWidth > 0 && i > start && x + advances[i] > wrapWidth) {
          overflow = true;
          break;
        }
      }
      x += advances[i];
    }
    if (!overflow) {
      emit(start, i);
      if (i == text.size()) break;
      // A CR LF pair is one break.
      start = i + ((text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ? 2 : 1);
      continue;
    }
    // With advances of 10 and a wrapWidth of 25, "ab cd" overflows at c with breakAt 2, giving
    // "ab" and "cd"; "abcd" has no break point and is cut at i = 2. A breakAt equal to start is
    // passed over, as it would emit an empty line.
    const size_t end = (breakAt != std::u32string::npos && breakAt > start) ? breakAt : i;
    emit(start, end);
    start = end;
    while (start < text.size() && isSpace(text[start])) ++start;
  }
  return layout;
}

}  // namespace rt
