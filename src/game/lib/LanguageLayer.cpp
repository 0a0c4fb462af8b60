/*
 * Switches drawn text by showing and hiding children by name. Two choices are made separately from
 * the device language: the layer (EN, TW or CH) and, within Chinese text, the script (Hans or
 * Hant). Visibility is set only when one of these functions is called, so a language change needs
 * a new call.
 */
#include "lib/LanguageLayer.h"

#include <string>

#include "Enum/EnumLang.h"
#include "GameConfig.h"

namespace {

constexpr const char* kEnglish = "EN";
constexpr const char* kTraditional = "TW";
constexpr const char* kSimplified = "CH";
constexpr const char* kHans = "Hans";
constexpr const char* kHant = "Hant";

// Chooses the layer among the direct children of mc.
void showLayer(const rt::Container& mc) {
  const std::string& lang = GameConfig::device_Language;
  const bool bTW = lang == EnumLang::TW;
  // zh-hk goes with zh-CN for the layer but with zh-TW for the script.
  const bool bCH = lang == EnumLang::CH || lang == EnumLang::HK;
  bool bHasCH = false;
  // Looked up before anything is hidden, because the choice for zh-CN and zh-hk depends on whether
  // a CH child exists.
  for (const auto& child : mc.children()) bHasCH = bHasCH || child->name() == kSimplified;

  std::string shown = kEnglish;
  // With only EN and TW present, zh-hk shows TW; once a CH child exists, the next line turns that
  // into CH.
  if (bTW || (bCH && !bHasCH)) shown = kTraditional;
  if (bCH && bHasCH) shown = kSimplified;
  for (const auto& child : mc.children()) {
    const std::string& name = child->name();
    // Children with other names, such as artwork, keep their visibility.
    if (name == kEnglish || name == kTraditional || name == kSimplified) child->setVisible(name == shown);
  }
}

// Chooses the script form in mc and below it; a container without the chosen form keeps its own.
void showScript(const rt::Container& mc, const std::string& form) {
  bool bHasForm = false;
  for (const auto& child : mc.children()) bHasForm = bHasForm || child->name() == form;
  for (const auto& child : mc.children()) {
    const std::string& name = child->name();
    // Without the wanted form among these children nothing is hidden, so a text drawn in a single
    // script stays readable.
    if (bHasForm && (name == kHans || name == kHant)) child->setVisible(name == form);
    // Descends even when this level has no such form, and into hidden layers too.
    if (auto* sub = dynamic_cast<const rt::Container*>(child.get())) showScript(*sub, form);
  }
}

// Each container looks for CH among its own children, so a button may settle on TW while its
// parent shows CH.
void showLayerDeep(const rt::Container& mc) {
  showLayer(mc);
  for (const auto& child : mc.children())
    if (auto* sub = dynamic_cast<const rt::Container*>(child.get())) showLayerDeep(*sub);
}

}  // namespace

bool LanguageLayer::fnIsChinese() {
  const std::string& lang = GameConfig::device_Language;
  return lang == EnumLang::TW || lang == EnumLang::CH || lang == EnumLang::HK;
}

void LanguageLayer::fnShow(const rt::Container& mc) {
  showLayer(mc);
  fnShowScript(mc);
}

void LanguageLayer::fnShowDeep(const rt::Container& mc) {
  showLayerDeep(mc);
  fnShowScript(mc);
}

void LanguageLayer::fnShowScript(const rt::Container& mc) {
  showScript(mc, GameConfig::device_Language == EnumLang::CH ? kHans : kHant);
}
