/*
 * Reads one equation, given as digits and operator codes 1 to 4 for plus, minus, times and divide,
 * in several ways. The left-to-right reading folds everything into one accumulator. The readings
 * with precedence keep an open term that times and divide change; plus and minus close it and open
 * the next.
 */
#include "AltEvaluation.h"

namespace {

// The size match lets the loops read digits[i + 1] for each operator; a lone digit passes.
bool shapeOk(std::span<const int> digits, std::span<const int> ops) {
  return !digits.empty() && ops.size() + 1 == digits.size();
}

}  // namespace

std::optional<Rational> AltEvaluation::fnLeftToRight(std::span<const int> digits, std::span<const int> ops) {
  if (!shapeOk(digits, ops)) return std::nullopt;
  std::optional<Rational> acc = Rational(digits[0]);
  // A step without a result ends the loop and makes the reading empty. For 2 + 3 x 4, acc goes 2,
  // 5, 20, not 14.
  for (std::size_t i = 0; i < ops.size() && acc; ++i) {
    const Rational d(digits[i + 1]);
    switch (ops[i]) {
      case 1: acc = acc->fnAdd(d); break;
      case 2: acc = acc->fnSub(d); break;
      case 3: acc = acc->fnMul(d); break;
      case 4: acc = acc->fnDiv(d); break;
      default: return std::nullopt;
    }
  }
  return acc;
}

std::optional<std::int64_t> AltEvaluation::fnTruncating(std::span<const int> digits, std::span<const int> ops) {
  if (!shapeOk(digits, ops)) return std::nullopt;
  std::int64_t sum = 0, term = digits[0];
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const std::int64_t d = digits[i + 1];
    switch (ops[i]) {
      case 1: sum += term; term = d; break;
      // The term carries the minus sign: 9 - 2 x 3 gives sum 9, term -2, then -6, so 3.
      case 2: sum += term; term = -d; break;
      case 3: term *= d; break;
      case 4:
        if (d == 0) return std::nullopt;
        // Each step drops its fraction at once, so 7 / 2 x 2 gives 3, then 6.
        term /= d;
        break;
      default: return std::nullopt;
    }
  }
  return sum + term;
}

std::optional<double> AltEvaluation::fnReal(std::span<const int> digits, std::span<const int> ops) {
  if (!shapeOk(digits, ops)) return std::nullopt;
  double sum = 0, term = digits[0];
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const double d = digits[i + 1];
    switch (ops[i]) {
      case 1: sum += term; term = d; break;
      case 2: sum += term; term = -d; break;
      case 3: term *= d; break;
      case 4: term /= d; break;
      default: return std::nullopt;
    }
  }
  return sum + term;
}

std::vector<Rational> AltEvaluation::fnDivisionSteps(std::span<const int> digits, std::span<const int> ops) {
  std::vector<Rational> steps;
  if (!shapeOk(digits, ops)) return steps;
  Rational term(digits[0]);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const Rational d(digits[i + 1]);
    if (ops[i] == 3 || ops[i] == 4) {
      const auto next = ops[i] == 3 ? term.fnMul(d) : term.fnDiv(d);
      if (!next) return steps;
      term = *next;
      if (ops[i] == 4) steps.push_back(term);
    } else {
      // The sign is dropped here, so 9 - 6 / 4 records 3/2, not -3/2.
      term = d;
    }
  }
  return steps;
}
