#pragma once
// Splits a whole number into the characters of its decimal text, for digit-picture displays.
#include <cstdint>
#include <string>
#include <vector>

class ConvertValueToArray {
 public:
  ConvertValueToArray() = delete;

  // 305 gives "3", "0", "5"; -7 gives "-", "7".
  static std::vector<std::string> fnConvertValueToArray(std::int32_t value);
  // A real is first truncated toward zero and wrapped into 32 bits (not a number and the
  // infinities give 0), as the app's integer conversion does.
  static std::vector<std::string> fnConvertValueToArray(double value);
};
