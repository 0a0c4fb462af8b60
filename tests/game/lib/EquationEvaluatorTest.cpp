/*
 * Checks that equations of digits and operator codes are evaluated as exact fractions, with
 * products and quotients before sums. Malformed input, division by zero and overflow must give an
 * empty result. The table of valid equations is used twice, for the whole evaluation and for the
 * step-by-step fold, so both must agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lib/EquationEvaluator.h"

namespace {

struct Case {
  const char* text;
  // One digit more than there are operators; ops[i] stands between digits[i] and digits[i + 1].
  std::vector<int> digits;
  std::vector<int> ops;
  std::int64_t num;
  // Results are in lowest terms with the sign on top: 2/5 - 7/5 is -5/5 and must come out as -1
  // over 1.
  std::int64_t den;
};

// 1 +, 2 -, 3 x, 4 /
const Case kCases[] = {
    {"single digit", {7}, {}, 7, 1},
    {"6 + 2", {6, 2}, {1}, 8, 1},
    {"2 - 4", {2, 4}, {2}, -2, 1},
    {"6 / 3", {6, 3}, {4}, 2, 1},
    {"2 + 3 x 5: product first", {2, 3, 5}, {1, 3}, 17, 1},
    {"4 + 3 - 6", {4, 3, 6}, {1, 2}, 1, 1},
    {"9 - 8 / 2 x 3: left to right inside the product", {9, 8, 2, 3}, {2, 4, 3}, -3, 1},
    {"8 / 2 / 2", {8, 2, 2}, {4, 4}, 2, 1},
    {"1 / 3 x 7 x 3 is exactly 7", {1, 3, 7, 3}, {4, 3, 3}, 7, 1},
    {"2 / 5 - 7 / 5 is exactly -1", {2, 5, 7, 5}, {4, 2, 4}, -1, 1},
    {"7 / 2 x 4: a fractional step", {7, 2, 4}, {4, 3}, 14, 1},
    {"1 / 2 + 1 / 2", {1, 2, 1, 2}, {4, 1, 4}, 1, 1},
    {"5 - 7 / 2: a fractional value stays exact", {5, 7, 2}, {2, 4}, 3, 2},
    {"1 - 9 x 9 x 9", {1, 9, 9, 9}, {2, 3, 3}, -728, 1},
    {"9 x 9 x 9 x 9", {9, 9, 9, 9}, {3, 3, 3}, 6561, 1},
    {"1 / 9 / 9 / 9", {1, 9, 9, 9}, {4, 4, 4}, 1, 729},
};

TEST(EquationEvaluator, EvaluatesExactlyWithPrecedence) {
  for (const Case& c : kCases) {
    const auto value = EquationEvaluator::fnEvaluate(c.digits, c.ops);
    // Ends the test on an empty result, since the next lines read through it.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(value->num(), c.num) << c.text;
    EXPECT_EQ(value->den(), c.den) << c.text;
  }
}

TEST(EquationEvaluator, RefusesMalformedInputWithoutCrashing) {
  const struct {
    const char* text;
    std::vector<int> digits;
    std::vector<int> ops;
  } bad[] = {
      {"no digits", {}, {}},
      {"too few operators", {1, 2, 3}, {1}},
      {"too many operators", {1, 2}, {1, 1}},
      {"code 0", {1, 2}, {0}},
      {"code 5 (an equals glyph)", {1, 2}, {5}},
      {"division by zero", {4, 0}, {4}},
      {"division by zero after a product", {4, 2, 0}, {3, 4}},
  };
  for (const auto& c : bad) EXPECT_FALSE(EquationEvaluator::fnEvaluate(c.digits, c.ops).has_value()) << c.text;
}

TEST(EquationEvaluator, OverflowGivesNoneInsteadOfWrapping) {
  // 9^30 is about 4.2e28, while a signed 64-bit number ends near 9.2e18.
  std::vector<int> digits(30, 9), ops(29, 3);  // 9^30 does not fit in 64 bits
  EXPECT_FALSE(EquationEvaluator::fnEvaluate(digits, ops).has_value());
}

// The fold must keep the last product apart from the sum. After 2 + 3, a following x 5 belongs to
// the 3 and gives 17; a single running total would give 25.
TEST(EquationEvaluator, PartialFoldMatchesWholeEvaluation) {
  for (const Case& c : kCases) {
    std::optional<EquationEvaluator::Partial> fold = EquationEvaluator::Partial::fnStart(c.digits[0]);
    // Each step takes an operator and the digit to its right, the first digit having gone into
    // fnStart.
    for (std::size_t i = 0; i < c.ops.size(); ++i) fold = fold->fnStep(c.ops[i], c.digits[i + 1]);
    ASSERT_TRUE(fold.has_value()) << c.text;
    EXPECT_EQ(fold->fnValue(), EquationEvaluator::fnEvaluate(c.digits, c.ops)) << c.text;
  }
}

}  // namespace
