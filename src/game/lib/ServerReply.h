#pragma once
// Reading the game server's JSON replies: the success test and lenient readers of fields, which
// take a number sent as text and a text sent as a number alike.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ServerReply {
 public:
  ServerReply() = delete;

  // The body as a JSON object; none when it is not JSON or not an object.
  static std::optional<nlohmann::json> fnParse(const std::string& body);
  // Whether the reply's "code" is 200, as a number or as its text.
  static bool fnIsSuccess(const nlohmann::json& reply);

  // The member under `key`; null when the value is not an object, lacks the key or holds JSON null.
  static const nlohmann::json* fnField(const nlohmann::json& object, const char* key);

  // A number, or a text that reads as one as a whole (blanks around it allowed); none otherwise.
  static std::optional<double> fnNumber(const nlohmann::json* value);
  // That number cut toward zero; none outside the range of int.
  static std::optional<int> fnInt(const nlohmann::json* value);
  // That number when it is a whole one within the range of int (an amount, a count of seconds); none
  // for a fraction and for anything fnInt refuses.
  static std::optional<int> fnWholeInt(const nlohmann::json* value);
  // A text as it stands, or a number's decimal text (a whole real without its ".0"); none otherwise.
  static std::optional<std::string> fnText(const nlohmann::json* value);
  // A text of whole numbers joined by ",": every piece in order, a piece that is no number giving 0.
  static std::vector<int> fnIntList(std::string_view text);
};
