/*
 * Exact fractions in 64-bit integers, where an operation that would overflow gives no value
 * instead of a wrong one. Results pass through fnOf, which keeps them in lowest terms with a
 * positive denominator. The arithmetic relies on that form, and so does the test for whole
 * numbers, a denominator of 1.
 */
#include "lib/Rational.h"

#include <limits>
#include <numeric>

std::optional<Rational> Rational::fnOf(std::int64_t num, std::int64_t den) {
  if (den == 0) return std::nullopt;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if (num == kMin || den == kMin) return std::nullopt;  // negating these would overflow
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // The denominator is positive here, so the divisor is never 0; a zero numerator gives g = den
  // and so 0/1.
  const std::int64_t g = std::gcd(num, den);
  Rational r;
  r.m_nNum = num / g;
  r.m_nDen = den / g;
  return r;
}

// a/b ± c/d = (a*(d/g) ± c*(b/g)) / (b/g*d), with g = gcd(b, d)
static std::optional<Rational> addSigned(const Rational& x, const Rational& y, bool subtract) {
  if (x.den() == 1 && y.den() == 1) {  // whole numbers, the common case: no reduction needed
    std::int64_t sum = 0;
    if (subtract ? __builtin_sub_overflow(x.num(), y.num(), &sum) : __builtin_add_overflow(x.num(), y.num(), &sum))
      return std::nullopt;
    // Through fnOf even here, so that a sum equal to the lowest 64-bit value is refused as well.
    return Rational::fnOf(sum, 1);
  }
  // Dividing by the common factor first keeps the products small: for 1/6 + 1/4, g is 2, left 2,
  // right 3 and den 3 * 4 = 12, giving 5/12.
  const std::int64_t g = std::gcd(x.den(), y.den());
  std::int64_t left = 0, right = 0, sum = 0, den = 0;
  if (__builtin_mul_overflow(x.num(), y.den() / g, &left) ||
      __builtin_mul_overflow(y.num(), x.den() / g, &right) ||
      (subtract ? __builtin_sub_overflow(left, right, &sum) : __builtin_add_overflow(left, right, &sum)) ||
      __builtin_mul_overflow(x.den() / g, y.den(), &den))
    return std::nullopt;
  // The sum may still share a factor with den: 1/6 + 1/3 arrives as 3/6 and leaves as 1/2.
  return Rational::fnOf(sum, den);
}

std::optional<Rational> Rational::fnAdd(const Rational& other) const { return addSigned(*this, other, false); }

std::optional<Rational> Rational::fnSub(const Rational& other) const { return addSigned(*this, other, true); }

std::optional<Rational> Rational::fnMul(const Rational& other) const {
  if (m_nDen == 1 && other.m_nDen == 1) {  // whole numbers: no reduction needed
    std::int64_t product = 0;
    if (__builtin_mul_overflow(m_nNum, other.m_nNum, &product)) return std::nullopt;
    return fnOf(product, 1);
  }
  // Cross-cancel first so that the products stay small.
  const std::int64_t g1 = std::gcd(m_nNum, other.m_nDen);
  const std::int64_t g2 = std::gcd(other.m_nNum, m_nDen);
  // For 2/3 * 3/4, g1 is 2 and g2 is 3, which leaves 1/1 * 1/2. Without this step a product could
  // overflow although its reduced result fits.
  const std::int64_t n1 = g1 ? m_nNum / g1 : m_nNum, d2 = g1 ? other.m_nDen / g1 : other.m_nDen;
  const std::int64_t n2 = g2 ? other.m_nNum / g2 : other.m_nNum, d1 = g2 ? m_nDen / g2 : m_nDen;
  std::int64_t num = 0, den = 0;
  if (__builtin_mul_overflow(n1, n2, &num) || __builtin_mul_overflow(d1, d2, &den)) return std::nullopt;
  return fnOf(num, den);
}

std::optional<Rational> Rational::fnDiv(const Rational& other) const {
  if (other.m_nNum == 0) return std::nullopt;
  // Turning the fraction over can put a minus sign below the line, and fnOf moves it back up: the
  // inverse of -2/3 is -3/2.
  const auto inverse = fnOf(other.m_nDen, other.m_nNum);
  if (!inverse) return std::nullopt;
  return fnMul(*inverse);
}

std::string Rational::fnToString() const {
  // Whole numbers print without a denominator, "7" and not "7/1"; a minus sign comes first, as in
  // "-3/2".
  if (m_nDen == 1) return std::to_string(m_nNum);
  return std::to_string(m_nNum) + "/" + std::to_string(m_nDen);
}
