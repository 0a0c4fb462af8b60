/*
 * Checks exact fractions on 64-bit integers: they are reduced on creation, and a result that
 * cannot be represented comes back as an empty optional instead of a wrapped number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "lib/Rational.h"

namespace {

TEST(Rational, KeepsLowestTermsWithPositiveDenominator) {
  const struct {
    std::int64_t num, den, wantNum, wantDen;
  } cases[] = {{6, 4, 3, 2}, {-6, 4, -3, 2}, {6, -4, -3, 2}, {-6, -4, 3, 2}, {0, -5, 0, 1}, {7, 1, 7, 1}};
  for (const auto& c : cases) {
    const auto r = Rational::fnOf(c.num, c.den);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->num(), c.wantNum) << c.num << "/" << c.den;
    EXPECT_EQ(r->den(), c.wantDen) << c.num << "/" << c.den;
  }
  EXPECT_FALSE(Rational::fnOf(1, 0).has_value());
  // The minimum is refused even over 1; its magnitude, 2^63, does not fit a signed 64-bit integer.
  EXPECT_FALSE(Rational::fnOf(std::numeric_limits<std::int64_t>::min(), 1).has_value());
}

TEST(Rational, ArithmeticIsExactAndRefusesOverflow) {
  const Rational third = *Rational::fnOf(1, 3);
  EXPECT_EQ(third.fnAdd(third)->fnAdd(third), Rational(1));
  EXPECT_EQ(Rational(2).fnSub(Rational(5))->num(), -3);
  EXPECT_EQ(third.fnMul(Rational(3)), Rational(1));
  EXPECT_EQ(Rational(1).fnDiv(Rational(3)), third);
  EXPECT_EQ(third.fnToString(), "1/3");
  EXPECT_EQ(Rational(-4).fnToString(), "-4");
  EXPECT_FALSE(Rational(1).fnDiv(Rational(0)).has_value());
  const Rational big(std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(big.fnAdd(Rational(1)).has_value());
  EXPECT_FALSE(big.fnMul(Rational(2)).has_value());
  // -3 - (2^63 - 1) is -2^63 - 2, two below the smallest 64-bit value.
  EXPECT_FALSE(Rational(-3).fnSub(big).has_value());
}

}  // namespace
