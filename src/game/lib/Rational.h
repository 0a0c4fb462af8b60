#pragma once
// An exact fraction of two 64-bit integers, always kept in lowest terms with a positive denominator.

#include <cstdint>
#include <optional>
#include <string>

class Rational {
 public:
  Rational() = default;
  Rational(std::int64_t whole) : m_nNum(whole) {}  // NOLINT: an integer is a rational

  // num / den in lowest terms; none when den is 0 or the value does not fit.
  static std::optional<Rational> fnOf(std::int64_t num, std::int64_t den);

  std::int64_t num() const { return m_nNum; }
  std::int64_t den() const { return m_nDen; }
  bool isInteger() const { return m_nDen == 1; }

  // The four operations; none on division by zero or when a result does not fit in 64 bits.
  std::optional<Rational> fnAdd(const Rational& other) const;
  std::optional<Rational> fnSub(const Rational& other) const;
  std::optional<Rational> fnMul(const Rational& other) const;
  std::optional<Rational> fnDiv(const Rational& other) const;

  std::string fnToString() const;  // "7", "-1/3"

  friend bool operator==(const Rational&, const Rational&) = default;

 private:
  std::int64_t m_nNum = 0;
  std::int64_t m_nDen = 1;
};
