/*
 * Maps family names to a regular and a bold face and picks the face that draws a given text. The
 * default family is loaded at the first request for a face, the Chinese one only when a text names
 * it or needs its glyphs. Changes to the families raise a shared generation count.
 */
#include "runtime/text/FontRegistry.h"

#include <utility>

#include "runtime/store/ResourceRoot.h"
#include "runtime/trace/Trace.h"

namespace rt {

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry() : folder_(resourcePath("resource/fonts").string()) {}

// Forgets both built-in families and their tried flags, so the next request loads them from the
// new folder; other registered families stay.
void FontRegistry::setFontFolder(std::string folder) {
  folder_ = std::move(folder);
  builtInsLoaded_ = false;
  chineseTried_ = false;
  families_.erase(kDefaultFamily);
  families_.erase(kChineseFamily);
  ++generation_;
}

std::shared_ptr<FontFace> FontRegistry::openTraced(const std::string& family, const std::string& path, int index) {
  std::string error;
  auto face = FontFace::open(path, index, &error);
  if (!face) tracef("font: cannot use ", path, " for \"", family, "\": ", error);
  return face;
}

void FontRegistry::loadBuiltIns() {
  if (builtInsLoaded_) return;
  // Set before opening, so files that fail are tried and traced once per folder, not at every
  // request.
  builtInsLoaded_ = true;
  Family sans{openTraced(kDefaultFamily, folder_ + "/DejaVuSans.ttf", 0),
              openTraced(kDefaultFamily, folder_ + "/DejaVuSans-Bold.ttf", 0)};
  // Either face stands in for the other; with neither, the family stays unregistered.
  if (!sans.regular) sans.regular = sans.bold;
  if (!sans.bold) sans.bold = sans.regular;
  if (sans.regular) families_.insert_or_assign(kDefaultFamily, sans);
  ++generation_;
}

// The Chinese face is large: it is opened the first time a text needs it (or names it), not before.
const FontRegistry::Family* FontRegistry::chinese() {
  if (!chineseTried_) {
    chineseTried_ = true;
    // The Chinese face has no bold of its own: its bold is the same face emboldened.
    if (auto cjk = openTraced(kChineseFamily, folder_ + "/wqy-microhei.ttc", 0)) {
      // Opened a second time because emboldening changes the face itself: sharing one would turn
      // regular text bold too.
      auto bold = openTraced(kChineseFamily, folder_ + "/wqy-microhei.ttc", 0);
      if (bold) bold->synthesizeBold();
      families_.insert_or_assign(kChineseFamily, Family{cjk, bold ? bold : cjk});
      ++generation_;
    }
  }
  return find(kChineseFamily);
}

std::shared_ptr<const Font> FontRegistry::registerFile(const std::string& family, const std::string& path) {
  auto face = openTraced(family, path, 0);
  if (!face) return nullptr;
  // One file serves as both weights, so bold text in this family looks the same as regular.
  families_.insert_or_assign(family, Family{face, face});
  missingTraced_.erase(family);
  ++generation_;
  return std::make_shared<const Font>(family, face);
}

const FontRegistry::Family* FontRegistry::find(std::string_view family) const {
  auto it = families_.find(family);
  return it == families_.end() ? nullptr : &it->second;
}

bool FontRegistry::has(std::string_view family) const { return find(family) != nullptr; }

std::shared_ptr<FontFace> FontRegistry::faceFor(std::string_view family, bool bold, std::u32string_view text) {
  loadBuiltIns();
  const Family* chosen = family == kChineseFamily ? chinese() : find(family);
  if (!chosen) {
    // The set of traced names keeps a missing family to one trace; an empty name takes the default
    // silently.
    if (!family.empty() && missingTraced_.emplace(family).second)
      tracef("font: no family \"", family, "\", drawing it in ", kDefaultFamily);
    chosen = find(kDefaultFamily);
  }
  std::shared_ptr<FontFace> face = chosen ? (bold ? chosen->bold : chosen->regular) : nullptr;
  // A face is chosen for the whole text: one uncovered character moves all of it to the Chinese
  // face, if that covers everything.
  if (face && face->covers(text)) return face;
  const Family* cjk = chinese();
  if (cjk && cjk->regular->covers(text)) return bold ? cjk->bold : cjk->regular;
  // Nothing covers the text, so the chosen face stays and lacks some glyphs; the result is null
  // only when no face could be opened.
  return face ? face : (cjk ? cjk->regular : nullptr);
}

// Only looks the family up, so asking never opens the large face.
bool FontRegistry::chineseOpen() const { return find(kChineseFamily) != nullptr; }

}  // namespace rt
