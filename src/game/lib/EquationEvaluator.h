#pragma once
// The value of one board equation (digits joined by operator codes), computed exactly.

#include <optional>
#include <span>

#include "lib/Rational.h"

class EquationEvaluator {
 public:
  // d0 o0 d1 o1 ... d(n-1): multiplications and divisions are folded first, left to right, then
  // additions and subtractions, left to right. Codes: 1 +, 2 -, 3 x, 4 /.
  // None when there are no digits, the operator count is not one less than the digit count, a code
  // is not 1 to 4, a division is by zero, or a value leaves 64 bits.
  static std::optional<Rational> fnEvaluate(std::span<const int> digits, std::span<const int> ops);

  // The fold after the leading digits of an equation, for callers that try many endings of one
  // beginning. fnEvaluate is exactly fnStart followed by one fnStep per operator and fnValue.
  class Partial {
   public:
    static Partial fnStart(int digit);
    std::optional<Partial> fnStep(int op, int digit) const;
    std::optional<Rational> fnValue() const;

   private:
    Rational m_sum;   // the terms already closed by + or -
    Rational m_term;  // the open product, with its sign
  };

  EquationEvaluator() = delete;
};
