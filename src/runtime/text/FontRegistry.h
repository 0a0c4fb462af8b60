#pragma once
// The font families texts can name: the built-in faces from the fonts folder and the families
// registered at run time, with fallback to the default face and to the Chinese face.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/text/Font.h"
#include "runtime/text/FontFace.h"

namespace rt {

class FontRegistry {
 public:
  static FontRegistry& instance();

  // Makes `family` name the font in the file (for regular and bold text); registering again replaces
  // it. Null, with a trace line, when the file is missing or broken: the family keeps what it had.
  std::shared_ptr<const Font> registerFile(const std::string& family, const std::string& path);
  bool has(std::string_view family) const;

  // The face that draws `text` in `family`: the family's face, else (traced once per family) the
  // default face; a text whose characters that face lacks is drawn in the Chinese face if it has them.
  std::shared_ptr<FontFace> faceFor(std::string_view family, bool bold, std::u32string_view text);

  // Where the built-in faces are read from (the app's resource/fonts); built-ins load on first use.
  void setFontFolder(std::string folder);
  // Bumped by every change of what a family resolves to, so cached layouts know to start again.
  std::uint64_t generation() const { return generation_; }
  // Whether the Chinese face has been opened (it is, the first time a text needs it).
  bool chineseOpen() const;

  static constexpr const char* kDefaultFamily = "DejaVu Sans";
  static constexpr const char* kChineseFamily = "WenQuanYi Micro Hei";

  FontRegistry();

 private:
  struct Family {
    std::shared_ptr<FontFace> regular;
    std::shared_ptr<FontFace> bold;
  };
  void loadBuiltIns();
  std::shared_ptr<FontFace> openTraced(const std::string& family, const std::string& path, int index);
  const Family* find(std::string_view family) const;
  const Family* chinese();

  std::string folder_;
  bool builtInsLoaded_ = false;
  bool chineseTried_ = false;
  std::map<std::string, Family, std::less<>> families_;
  std::set<std::string, std::less<>> missingTraced_;
  std::uint64_t generation_ = 1;
};

}  // namespace rt
