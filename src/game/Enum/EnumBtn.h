#pragma once
// The mode keys of the mode board's cubes; each constant's value is its own name. The board tells
// which mode a tapped cube stands for by comparing its key with these.

class EnumBtn {
 public:
  EnumBtn() = delete;

  static constexpr const char* BTN_EASY = "BTN_EASY";
  static constexpr const char* BTN_NORMAL = "BTN_NORMAL";
  static constexpr const char* BTN_HARD = "BTN_HARD";
  static constexpr const char* BTN_EXPERT = "BTN_EXPERT";
  static constexpr const char* BTN_MASTER = "BTN_MASTER";
  static constexpr const char* BTN_VERY_EASY = "BTN_VERY_EASY";
  static constexpr const char* BTN_HELL = "BTN_HELL";
  static constexpr const char* BTN_INFERNO = "BTN_INFERNO";
  static constexpr const char* BTN_SPECIAL1 = "BTN_SPECIAL1";
  static constexpr const char* BTN_SPECIAL2 = "BTN_SPECIAL2";
  static constexpr const char* BTN_SPECIAL3 = "BTN_SPECIAL3";
};
