/*
 * Evaluates an equation in one pass by keeping a sum of closed terms and one open product. A plus
 * or minus closes the product into the sum, while times and divide change only the product, which
 * gives them precedence. Any failed step ends the fold with no value.
 */
#include "lib/EquationEvaluator.h"

std::optional<Rational> EquationEvaluator::fnEvaluate(std::span<const int> digits, std::span<const int> ops) {
  if (digits.empty() || ops.size() + 1 != digits.size()) return std::nullopt;
  std::optional<Partial> fold = Partial::fnStart(digits[0]);
  for (std::size_t i = 0; i < ops.size() && fold; ++i) fold = fold->fnStep(ops[i], digits[i + 1]);
  if (!fold) return std::nullopt;
  return fold->fnValue();
}

EquationEvaluator::Partial EquationEvaluator::Partial::fnStart(int digit) {
  Partial p;
  // The sum keeps its default, which must be zero.
  p.m_term = Rational(digit);
  return p;
}

std::optional<EquationEvaluator::Partial> EquationEvaluator::Partial::fnStep(int op, int digit) const {
  Partial next = *this;
  std::optional<Rational> r;
  switch (op) {
    case 1:
    case 2:
      r = m_sum.fnAdd(m_term);
      if (!r) return std::nullopt;
      next.m_sum = *r;
      // The sign travels with the term: in 8 - 6 / 2 the sum becomes 8, the term goes from -6 to
      // -3, and the value is 5.
      next.m_term = Rational(op == 1 ? digit : -digit);
      return next;
    case 3:
      r = m_term.fnMul(Rational(digit));
      break;
    case 4:
      r = m_term.fnDiv(Rational(digit));
      break;
    default:
      return std::nullopt;
  }
  if (!r) return std::nullopt;
  next.m_term = *r;
  return next;
}

std::optional<Rational> EquationEvaluator::Partial::fnValue() const { return m_sum.fnAdd(m_term); }
