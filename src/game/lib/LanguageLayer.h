#pragma once
// Picks the text layer of a drawn clip that the device language (GameConfig::device_Language) asks
// for: "zh-CN", "zh-TW" and "zh-hk" the Chinese layer, every other code the English one `EN`. A clip
// with two Chinese layers shows `CH` for "zh-CN" and "zh-hk" and `TW` for "zh-TW"; one with a
// single Chinese layer `TW` shows it for all three.
#include "runtime/display/Container.h"

class LanguageLayer {
 public:
  LanguageLayer() = delete;

  // Whether the device language is one of the three Chinese codes.
  static bool fnIsChinese();
  // Shows the chosen layer among the clip's direct children named EN, TW and CH (every child of
  // that name: a clip may split a layer over several texts) and hides the others.
  static void fnShow(const rt::Container& mc);
  // The same in the clip and in every container below it (captions of the buttons it holds), each
  // choosing among its own children.
  static void fnShowDeep(const rt::Container& mc);
};
