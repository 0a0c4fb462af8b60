#pragma once
// The language codes the screens compare with GameConfig::device_Language, letter case included.

class EnumLang {
 public:
  EnumLang() = delete;

  static constexpr const char* EN = "en";
  static constexpr const char* TW = "zh-TW";
  static constexpr const char* CH = "zh-CN";
  static constexpr const char* HK = "zh-hk";
};
