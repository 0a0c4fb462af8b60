/*
 * Turns a number into one string per character of its decimal text; the real-number overload
 * reduces its value to 32 bits and hands it to the integer one.
 */
#include "orvenda/util/ConvertValueToArray.h"

#include <cmath>

std::vector<std::string> ConvertValueToArray::fnConvertValueToArray(std::int32_t value) {
  std::vector<std::string> out;
  for (char c : std::to_string(value)) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> ConvertValueToArray::fnConvertValueToArray(double value) {
  if (!std::isfinite(value)) return fnConvertValueToArray(std::int32_t{0});
  // Modulo 2^32 on the truncated value, then read as a signed 32-bit number.
  const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  // 4294967301.0 ends as 5 and -1.5 as -1. The signed 64-bit step is needed because converting a
  // negative real straight to an unsigned type is undefined.
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
  return fnConvertValueToArray(static_cast<std::int32_t>(bits));
}
