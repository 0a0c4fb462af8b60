#pragma once
// The other ways to read an equation that the quiz sets are measured against (strictly left to
// right, with truncating division, in 64-bit reals), and the division steps of the right way.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lib/Rational.h"

class AltEvaluation {
 public:
  // Strictly left to right, ignoring precedence: ((d0 o0 d1) o1 d2) ..., exactly.
  static std::optional<Rational> fnLeftToRight(std::span<const int> digits, std::span<const int> ops);
  // With precedence, but each division truncated toward zero to a whole number.
  static std::optional<std::int64_t> fnTruncating(std::span<const int> digits, std::span<const int> ops);
  // With precedence, in 64-bit reals (what a board computing in doubles would see).
  static std::optional<double> fnReal(std::span<const int> digits, std::span<const int> ops);
  // With precedence and exactly: the result of each division step, in order.
  static std::vector<Rational> fnDivisionSteps(std::span<const int> digits, std::span<const int> ops);

  AltEvaluation() = delete;
};
