/*
 * Fills an object's declared fields from JSON and writes them back out. declareFields lists names
 * with the addresses of the members, and both directions walk that list, so a member left out of
 * it is neither read nor written. Input goes through input, which parses text first, and then
 * byObject, which converts each value to the type of its field. Nested objects go through the same
 * steps by recursion.
 */
#include "orvenda/lib/net/JsonObject.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/trace/Trace.h"

namespace {

using Json = nlohmann::json;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A number written as text, read the way the runtime's number conversion reads it: surrounding
// white space ignored, empty text 0, "0x" hexadecimal, "Infinity", otherwise a decimal number or
// not a number at all.
double parseNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // "0x1F" gives 31. A sign before the prefix is not accepted: "-0x1F" falls through to the
  // decimal reading, which stops at the x and gives NaN.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    return ec == std::errc() && end == text.data() + text.size() ? static_cast<double>(value) : kNaN;
  }
  double sign = 1;
  // The sign is taken off here because from_chars accepts no plus.
  if (text[0] == '+' || text[0] == '-') {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  if (text == "Infinity") return sign * std::numeric_limits<double>::infinity();
  // Keeps out what from_chars would otherwise accept, such as "inf", "nan" or the second minus of
  // "--5".
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return kNaN;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return kNaN;
  if (ec == std::errc::result_out_of_range) return sign * std::numeric_limits<double>::infinity();
  return ec == std::errc() ? sign * value : kNaN;
}

double toNumber(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return parseNumber(v.get_ref<const std::string&>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_null()) return 0;
  // Arrays and objects are no number, so an integer field given one becomes 0 by way of toInt32.
  return kNaN;
}

// A 32-bit integer as the runtime makes one: not a number or infinite gives 0, otherwise the whole
// part, wrapped modulo 2^32.
std::int32_t toInt32(double x) {
  if (!std::isfinite(x)) return 0;
  // The remainder is brought into 0 to 2^32 - 1 first, since casting a double outside that range
  // to uint32_t is undefined. 4294967301 gives 5; -1 becomes 4294967295 and ends as -1 again.
  double m = std::fmod(std::trunc(x), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

// Text is true unless empty, so "false" and "0" are both true. Arrays and objects are true even
// when empty.
bool toBool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    const double x = v.get<double>();
    return x != 0 && !std::isnan(x);
  }
  if (v.is_string()) return !v.get_ref<const std::string&>().empty();
  return !v.is_null();
}

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string dump(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Null gives an empty text and 5.0 gives "5"; booleans, arrays, objects and other numbers give
// their JSON text.
std::string toText(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  if (v.is_number()) {
    const double x = v.get<double>();
    if (std::trunc(x) == x && std::fabs(x) < 1e15) return std::to_string(static_cast<std::int64_t>(x));
  }
  return dump(v);
}

// Values that leave the whole object as it was: null, "", 0 and false.
bool fillsNothing(const Json& v) {
  return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty()) ||
         (v.is_number() && v.get<double>() == 0) || (v.is_boolean() && !v.get<bool>());
}

}  // namespace

JsonObject::JsonObject(const nlohmann::json& obj) { input(obj); }

// The base declares no field, so its toJson gives an empty object. This is also the version that
// runs while the base constructor does, so a derived class's fields are filled by an input call
// made after that.
void JsonObject::declareFields(Fields&) {}

JsonObject::Fields JsonObject::fields() const {
  Fields f;
  // Only addresses are taken here; toJson reads through them, never writes.
  const_cast<JsonObject*>(this)->declareFields(f);
  return f;
}

void JsonObject::input(const nlohmann::json& value) {
  if (fillsNothing(value)) return;
  if (value.is_string()) {
    byString(value.get_ref<const std::string&>());
  } else {
    byObject(value);
  }
}

void JsonObject::byString(std::string_view str) {
  const Json parsed = Json::parse(str, nullptr, false);
  // Text that does not parse leaves every field at its present value.
  if (parsed.is_discarded()) {
    rt::trace("parse error ");
    return;
  }
  byObject(parsed);
}

void JsonObject::byObject(const nlohmann::json& obj) {
  if (!obj.is_object()) return;
  const Fields f = fields();
  for (const auto& item : obj.items()) {
    const Json& value = item.value();
    // Keys with no declared field are ignored, and a declared field whose key is absent keeps its
    // value, so repeated input merges.
    for (const auto& field : f.list()) {
      if (field.name != item.key()) continue;
      std::visit(
          [&value](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            // The field's declared type picks the conversion, not the kind of JSON value: "12"
            // sent for an integer field is stored as 12.
            if constexpr (std::is_same_v<T, std::int32_t>) {
              *target = toInt32(toNumber(value));
            } else if constexpr (std::is_same_v<T, double>) {
              *target = toNumber(value);
            } else if constexpr (std::is_same_v<T, bool>) {
              *target = toBool(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
              *target = toText(value);
            } else if constexpr (std::is_same_v<T, Json>) {
              *target = value;
            } else {
              // A nested object given null keeps its contents, whereas null sets a number field to
              // 0 and a text field to "".
              target->input(value);
            }
          },
          field.target);
    }
  }
}

nlohmann::json JsonObject::toJson() const {
  Json out = Json::object();
  const Fields f = fields();
  for (const auto& field : f.list()) {
    std::visit(
        [&](auto* target) {
          using T = std::remove_pointer_t<decltype(target)>;
          if constexpr (std::is_same_v<T, JsonObject>) {
            out[field.name] = target->toJson();
          } else if constexpr (std::is_same_v<T, double>) {
            // JSON has no NaN or infinity, so null is written; reading that null back gives 0.
            out[field.name] = std::isfinite(*target) ? Json(*target) : Json(nullptr);
          } else {
            out[field.name] = *target;
          }
        },
        field.target);
  }
  return out;
}

std::string JsonObject::toString() const { return dump(toJson()); }
