#pragma once
// The names of the app's sections (screens); each name's value is the name itself.
class EnumSection {
 public:
  EnumSection() = delete;

  static constexpr const char* SECTION_OPENING = "SECTION_OPENING";
  static constexpr const char* SECTION_MENU = "SECTION_MENU";
  static constexpr const char* SECTION_LOBBY = "SECTION_LOBBY";
  static constexpr const char* SECTION_BATTLE = "SECTION_BATTLE";
  static constexpr const char* SECTION_TOURNAMENT = "SECTION_TOURNAMENT";
  static constexpr const char* SECTION_TOURNAMENT_BATTLE = "SECTION_TOURNAMENT_BATTLE";
};
