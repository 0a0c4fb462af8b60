#pragma once
// Typed reading of the JSON values of clip files; a value of the wrong kind throws a ClipError
// that names the field.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ClipJson {
 public:
  using Value = nlohmann::ordered_json;

  static double number(const Value& v, std::string_view field);
  // A whole number from `least` to `most`.
  static int whole(const Value& v, int least, int most, std::string_view field);
  static std::string text(const Value& v, std::string_view field);
  static bool flag(const Value& v, std::string_view field);
  // Exactly `count` numbers in an array.
  static std::vector<double> numbers(const Value& v, std::size_t count, std::string_view field);
  // An array of [x, y] pairs, at least `least` of them.
  static std::vector<std::pair<double, double>> points(const Value& v, std::size_t least, std::string_view field);
  static const Value& object(const Value& v, std::string_view field);
  // Throws for the first key of the object that is not allowed.
  static void onlyFields(const Value& object, std::initializer_list<std::string_view> allowed,
                         std::string_view where);
};

}  // namespace rt
