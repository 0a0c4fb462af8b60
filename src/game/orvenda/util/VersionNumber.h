#pragma once
// The app's version number, shown on the title screen.
#include <string>

class VersionNumber {
 public:
  VersionNumber() = delete;

  static std::string fnGetVersionNumber();
};
