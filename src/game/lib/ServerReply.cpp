/*
 * Reads JSON replies leniently: fnParse yields an object, fnField finds a member in it, and the
 * converters accept its pointer, null included, so calls chain without checks in between. Numbers
 * may come as JSON numbers or as text, and fnNumber takes both for the int readers and the success
 * check.
 */
#include "lib/ServerReply.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::optional<double> readNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars takes no leading plus, so one is dropped: "+5" reads as 5, while "+-5" keeps it and
  // fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12abc" gives none; from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> toInt(double value) {
  const double cut = std::trunc(value);
  // Checked before the cast, which is undefined for a value outside int.
  if (cut < std::numeric_limits<int>::min() || cut > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(cut);
}

}  // namespace

std::optional<nlohmann::json> ServerReply::fnParse(const std::string& body) {
  nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
  return reply;
}

bool ServerReply::fnIsSuccess(const nlohmann::json& reply) {
  const auto code = fnNumber(fnField(reply, "code"));
  return code && *code == 200;
}

// The result points into `object` and is valid only while that lives; a JSON null counts as
// absent.
const nlohmann::json* ServerReply::fnField(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

std::optional<double> ServerReply::fnNumber(const nlohmann::json* value) {
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) return readNumber(value->get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<int> ServerReply::fnInt(const nlohmann::json* value) {
  const auto number = fnNumber(value);
  if (!number) return std::nullopt;
  return toInt(*number);
}

std::optional<int> ServerReply::fnWholeInt(const nlohmann::json* value) {
  const auto number = fnNumber(value);
  if (!number || std::trunc(*number) != *number) return std::nullopt;
  return toInt(*number);
}

std::optional<std::string> ServerReply::fnText(const nlohmann::json* value) {
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return value->dump();
  if (value->is_number_float()) {
    const double d = value->get<double>();
    // 5.0 becomes "5", not "5.0"; the bound keeps the cast within long long.
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return value->dump();
  }
  return std::nullopt;
}

// Each comma-separated place gives one entry, so positions hold: "3,,x,4.7" gives 3, 0, 0, 4, and
// an empty text a single 0.
std::vector<int> ServerReply::fnIntList(std::string_view text) {
  std::vector<int> out;
  while (true) {
    const std::size_t comma = text.find(',');
    const auto number = readNumber(text.substr(0, comma));
    out.push_back(number ? toInt(*number).value_or(0) : 0);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}
