/*
 * Rewrites a JSON reply in a fixed order: replacement members and the code go in first, then the
 * number and text conversions run over everything but the code, and last the dotted paths are
 * removed or nulled. Replacement values are therefore converted too. A reply that is to be no JSON
 * skips all of this.
 */
#include "support/StandInFault.h"

#include <charconv>
#include <cstdlib>

namespace {

using Json = nlohmann::json;

// The value at the dotted path's parent and the last key; null when the path leads nowhere.
Json* parentOf(Json& root, const std::string& path, std::string& last) {
  // For "rows.0.time" this steps into the array, then its element 0, and returns that element with
  // `last` set to "time".
  Json* at = &root;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (dot == std::string::npos) {
      last = key;
      return at;
    }
    if (at->is_object() && at->contains(key)) {
      at = &(*at)[key];
    } else if (at->is_array() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
               std::stoul(key) < at->size()) {
      at = &(*at)[std::stoul(key)];
    } else {
      return nullptr;
    }
    start = dot + 1;
  }
}

// On an object, nulling adds a key that was absent; on an array, an index past the end changes
// nothing.
void setAt(Json& root, const std::string& path, bool erase) {
  std::string last;
  Json* parent = parentOf(root, path, last);
  if (!parent) return;
  if (parent->is_object()) {
    if (erase) {
      parent->erase(last);
    } else {
      (*parent)[last] = nullptr;
    }
  } else if (parent->is_array() && !last.empty() && last.find_first_not_of("0123456789") == std::string::npos &&
             std::stoul(last) < parent->size()) {
    if (erase) {
      parent->erase(std::stoul(last));
    } else {
      (*parent)[std::stoul(last)] = nullptr;
    }
  }
}

void numbersToText(Json& value) {
  if (value.is_number()) {
    value = value.dump();
  } else if (value.is_structured()) {
    for (auto& child : value) numbersToText(child);
  }
}

void textToNumbers(Json& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    long long number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must parse: "42" becomes 42, while "42a", " 42" and an out-of-range number
    // stay text.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) value = number;
  } else if (value.is_structured()) {
    for (auto& child : value) textToNumbers(child);
  }
}

}  // namespace

std::string StandInFault::body(Json reply) const {
  if (notJson) return "<html><body>502 Bad Gateway</body></html>";
  for (const auto& [key, value] : set.items()) reply[key] = value;
  if (code) reply["code"] = *code;
  if (reply.contains("code")) {
    // Taken out while the conversions run, so only codeAsText changes its form.
    Json code = reply["code"];
    reply.erase("code");
    if (numbersAsText) numbersToText(reply);
    if (textAsNumbers) textToNumbers(reply);
    reply["code"] = codeAsText ? Json(code.dump()) : code;
  } else {
    if (numbersAsText) numbersToText(reply);
    if (textAsNumbers) textToNumbers(reply);
  }
  // Removing "rows.0" moves the later elements down, so the paths after it see the shifted
  // indexes.
  for (const auto& path : missing) setAt(reply, path, true);
  for (const auto& path : nulls) setAt(reply, path, false);
  return reply.dump();
}
