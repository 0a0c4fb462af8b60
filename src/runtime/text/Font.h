#pragma once
// A font that texts can name: the family it is registered under and the face that draws it.
#include <memory>
#include <string>
#include <utility>

#include "runtime/text/FontFace.h"

namespace rt {

class Font {
 public:
  Font(std::string fontName, std::shared_ptr<FontFace> face) : fontName_(std::move(fontName)), face_(std::move(face)) {}

  // The family name a text field sets to draw in this font.
  const std::string& fontName() const { return fontName_; }
  const std::shared_ptr<FontFace>& face() const { return face_; }

 private:
  std::string fontName_;
  std::shared_ptr<FontFace> face_;
};

}  // namespace rt
