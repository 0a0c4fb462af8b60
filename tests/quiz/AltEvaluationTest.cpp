/*
 * Checks the other ways of evaluating an equation against hand-worked values: strictly left to
 * right, with truncating division, in floating point, and as a list of division results. Operators
 * are coded 1 to 4 for plus, minus, times and divide, with one code between each two digits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AltEvaluation.h"

namespace {

TEST(AltEvaluation, ReadsEquationsTheOtherWays) {
  const struct {
    const char* text;
    std::vector<int> digits, ops;
    Rational leftToRight;
    std::int64_t truncated;
  } cases[] = {
      {"2 + 3 x 5", {2, 3, 5}, {1, 3}, Rational(25), 17},
      {"9 - 8 / 2 x 3", {9, 8, 2, 3}, {2, 4, 3}, *Rational::fnOf(3, 2), -3},
      {"7 / 2 x 4", {7, 2, 4}, {4, 3}, Rational(14), 12},
      {"5 - 7 / 2", {5, 7, 2}, {2, 4}, Rational(-1), 2},  // -7/2 truncates toward zero
      {"1 / 2 + 1 / 2", {1, 2, 1, 2}, {4, 1, 4}, *Rational::fnOf(3, 4), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AltEvaluation::fnLeftToRight(c.digits, c.ops), c.leftToRight) << c.text;
    EXPECT_EQ(AltEvaluation::fnTruncating(c.digits, c.ops), c.truncated) << c.text;
  }
  // No result comes back for an operator code outside 1 to 4, nor, below, for a division by zero.
  EXPECT_FALSE(AltEvaluation::fnLeftToRight(std::vector<int>{1, 2}, std::vector<int>{7}));
  EXPECT_FALSE(AltEvaluation::fnTruncating(std::vector<int>{1, 0}, std::vector<int>{4}));
}

TEST(AltEvaluation, RealsMissExactValuesThatFractionsKeep) {
  EXPECT_NE(*AltEvaluation::fnReal(std::vector<int>{1, 3, 7, 3}, std::vector<int>{4, 3, 3}), 7.0);
  EXPECT_NE(*AltEvaluation::fnReal(std::vector<int>{2, 5, 7, 5}, std::vector<int>{4, 2, 4}), -1.0);
  // 7 / 2 is 3.5, which binary floating point holds exactly, so this one does match.
  EXPECT_EQ(*AltEvaluation::fnReal(std::vector<int>{7, 2, 4}, std::vector<int>{4, 3}), 14.0);
}

TEST(AltEvaluation, ListsEveryDivisionStep) {
  // 9 / 3 / 2 + 1 x 4 / 6 divides three times: 9 / 3, then 3 / 2, then the product 4 / 6.
  const auto steps = AltEvaluation::fnDivisionSteps(std::vector<int>{9, 3, 2, 1, 4, 6}, std::vector<int>{4, 4, 1, 3, 4});
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], Rational(3));
  EXPECT_EQ(steps[1], *Rational::fnOf(3, 2));
  EXPECT_EQ(steps[2], *Rational::fnOf(2, 3));
}

}  // namespace
