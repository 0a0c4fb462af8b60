#include "lib/LanguageLayer.h"

#include <string>

#include "Enum/EnumLang.h"
#include "GameConfig.h"

namespace {

constexpr const char* kEnglish = "EN";
constexpr const char* kTraditional = "TW";
constexpr const char* kSimplified = "CH";

}  // namespace

bool LanguageLayer::fnIsChinese() {
  const std::string& lang = GameConfig::device_Language;
  return lang == EnumLang::TW || lang == EnumLang::CH || lang == EnumLang::HK;
}

void LanguageLayer::fnShow(const rt::Container& mc) {
  const std::string& lang = GameConfig::device_Language;
  const bool bTW = lang == EnumLang::TW;
  const bool bCH = lang == EnumLang::CH || lang == EnumLang::HK;
  bool bHasCH = false;
  for (const auto& child : mc.children()) bHasCH = bHasCH || child->name() == kSimplified;

  std::string shown = kEnglish;
  if (bTW || (bCH && !bHasCH)) shown = kTraditional;
  if (bCH && bHasCH) shown = kSimplified;
  for (const auto& child : mc.children()) {
    const std::string& name = child->name();
    if (name == kEnglish || name == kTraditional || name == kSimplified) child->setVisible(name == shown);
  }
}

void LanguageLayer::fnShowDeep(const rt::Container& mc) {
  fnShow(mc);
  for (const auto& child : mc.children())
    if (auto* sub = dynamic_cast<const rt::Container*>(child.get())) fnShowDeep(*sub);
}
