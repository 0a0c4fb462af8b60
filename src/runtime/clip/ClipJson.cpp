/*
 * Checks the kind of each JSON value before converting it, so a bad value ends in a ClipError and
 * not in the JSON library's own exception. The readers build on one another: points() uses
 * numbers(), and that and whole() use number(), so the finite check covers them too.
 */
#include "runtime/clip/ClipJson.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip/ClipError.h"

namespace rt {

namespace {
[[noreturn]] void wrong(std::string_view field, std::string_view expected) {
  throw ClipError(std::string(field) + ": expected " + std::string(expected));
}
}  // namespace

double ClipJson::number(const Value& v, std::string_view field) {
  if (!v.is_number()) wrong(field, "a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) wrong(field, "a finite number");
  return d;
}

int ClipJson::whole(const Value& v, int least, int most, std::string_view field) {
  double d = number(v, field);
  // The range is tested before the cast below, since casting a double that does not fit an int is
  // undefined. 3.0 passes as 3, while 2.5 fails because its floor is 2.
  if (d < least || d > most || std::floor(d) != d)
    wrong(field, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  return static_cast<int>(d);
}

std::string ClipJson::text(const Value& v, std::string_view field) {
  if (!v.is_string()) wrong(field, "a text");
  return v.get<std::string>();
}

bool ClipJson::flag(const Value& v, std::string_view field) {
  if (!v.is_boolean()) wrong(field, "true or false");
  return v.get<bool>();
}

std::vector<double> ClipJson::numbers(const Value& v, std::size_t count, std::string_view field) {
  // The kind is tested first because size() also answers for values that are not arrays.
  if (!v.is_array() || v.size() != count) wrong(field, std::to_string(count) + " numbers");
  std::vector<double> out;
  out.reserve(count);
  for (const auto& e : v) out.push_back(number(e, field));
  return out;
}

std::vector<std::pair<double, double>> ClipJson::points(const Value& v, std::size_t least, std::string_view field) {
  if (!v.is_array() || v.size() < least) wrong(field, "at least " + std::to_string(least) + " [x, y] points");
  std::vector<std::pair<double, double>> out;
  out.reserve(v.size());
  for (const auto& p : v) {
    // Each point must hold exactly two numbers: [[0, 0], [10, 5]] gives (0, 0) and (10, 5), while
    // [1, 2, 3] as a point throws.
    auto xy = numbers(p, 2, field);
    out.emplace_back(xy[0], xy[1]);
  }
  return out;
}

const ClipJson::Value& ClipJson::object(const Value& v, std::string_view field) {
  if (!v.is_object()) wrong(field, "an object");
  return v;
}

void ClipJson::onlyFields(const Value& object, std::initializer_list<std::string_view> allowed,
                          std::string_view where) {
  // Check with object() first, as items() also walks an array, with indexes as keys. The ordered
  // JSON type makes the first unknown key in file order the one reported.
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      throw ClipError(std::string(where) + ": unknown field '" + key + "'");
  }
}

}  // namespace rt
