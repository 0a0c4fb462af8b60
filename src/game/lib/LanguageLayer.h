#pragma once
// Picks the text layer of a drawn clip that the device language (GameConfig::device_Language) asks
// for: "zh-CN", "zh-TW" and "zh-hk" the Chinese layer, every other code the English one `EN`. A clip
// with two Chinese layers shows `CH` for "zh-CN" and "zh-hk" and `TW` for "zh-TW"; one with a
// single Chinese layer `TW` shows it for all three.
// The script is carried apart from the layer: a Chinese text drawn in both scripts is a group of two
// text fields, `Hans` (Simplified, shown for "zh-CN") and `Hant` (Traditional, shown for "zh-TW",
// "zh-hk" and every other code), so whichever layer a language picks reads in its own script.
#include "runtime/display/Container.h"

class LanguageLayer {
 public:
  LanguageLayer() = delete;

  // Whether the device language is one of the three Chinese codes.
  static bool fnIsChinese();
  // Shows the chosen layer among the clip's direct children named EN, TW and CH (every child of
  // that name: a clip may split a layer over several texts) and hides the others; then picks the
  // script everywhere in the clip (fnShowScript).
  static void fnShow(const rt::Container& mc);
  // The same in the clip and in every container below it (captions of the buttons it holds), each
  // choosing among its own children.
  static void fnShowDeep(const rt::Container& mc);
  // Only the script: in the clip and every container below it, of two children named Hans and
  // Hant the one of the device language's script shows and the other hides. For clips whose
  // layers the code picks by other names, or none (both languages shown at once).
  static void fnShowScript(const rt::Container& mc);
};
