#include "conf/ServerSettings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Enum/EnumURL.h"
#include "runtime/store/DataDirectory.h"
#include "runtime/trace/Trace.h"

namespace {
std::optional<ServerSettings::Values>& fnCache() {
  static std::optional<ServerSettings::Values> cache;
  return cache;
}

// "host" or "host:port": letters, digits, dots and hyphens, then at most five port digits.
bool fnIsHost(std::string_view s) {
  const auto colon = s.find(':');
  const std::string_view host = s.substr(0, colon);
  if (host.empty() || host.size() > 253) return false;
  for (const char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = s.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return std::stoi(std::string(port)) <= 65535;
}

// A base address: http:// or https:// and a host; one trailing slash is dropped.
std::optional<std::string> fnBaseAddress(std::string s) {
  if (!s.empty() && s.back() == '/') s.pop_back();
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (s.starts_with(scheme) && fnIsHost(std::string_view(s).substr(scheme.size()))) return s;
  }
  return std::nullopt;
}

// Takes the value when it passes the check; otherwise traces where it came from and keeps the last.
template <class Check>
void fnTake(std::optional<std::string>& into, const std::string& value, const char* from, Check check) {
  if (auto good = check(value)) {
    into = *good;
  } else {
    rt::tracef("settings: ", from, " is not a plain address; it is ignored");
  }
}

std::optional<std::string> fnHostValue(const std::string& s) {
  return fnIsHost(s) ? std::optional<std::string>(s) : std::nullopt;
}

// Takes the file's value under `key` as fnTake does; a value that is no text is traced and ignored.
template <class Check>
void fnTakeFromFile(std::optional<std::string>& into, const nlohmann::json& file, const char* key, Check check) {
  const auto it = file.find(key);
  if (it == file.end()) return;
  const std::string from = std::string(key) + " of settings.json";
  if (!it->is_string()) {
    rt::tracef("settings: ", from, " is not a text; it is ignored");
    return;
  }
  fnTake(into, it->get<std::string>(), from.c_str(), check);
}
}  // namespace

// The text of the settings file, or none when there is no file or it cannot serve (traced): a
// folder or another kind of file, one that cannot be read, one larger than MAX_FILE_BYTES.
std::optional<std::string> ServerSettings::fnReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (ec) {
    rt::tracef("settings: ", path.string(), " cannot be looked at (", ec.message(), "); it is ignored");
    return std::nullopt;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    rt::tracef("settings: ", path.string(), " is not a file; it is ignored");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    rt::tracef("settings: ", path.string(), " cannot be read; it is ignored");
    return std::nullopt;
  }
  // Read at most one byte past the limit, so a file that grows meanwhile is still refused.
  std::string text(MAX_FILE_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    rt::tracef("settings: ", path.string(), " cannot be read; it is ignored");
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > MAX_FILE_BYTES) {
    rt::tracef("settings: ", path.string(), " is larger than ", MAX_FILE_BYTES, " bytes; it is ignored");
    return std::nullopt;
  }
  return text;
}

ServerSettings::Values ServerSettings::fnRead() {
  Values values;
  const auto path = rt::dataDirectory() / FILE_NAME;
  if (const auto text = fnReadFile(path)) {
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
      rt::tracef("settings: ", path.string(), " is not a JSON object; it is ignored");
    } else {
      fnTakeFromFile(values.gameServer, json, "game_server", fnBaseAddress);
      fnTakeFromFile(values.promotionHost, json, "promotion_host", fnHostValue);
    }
  }
  if (const char* env = std::getenv(GAME_SERVER_ENV); env && *env)
    fnTake(values.gameServer, env, GAME_SERVER_ENV, fnBaseAddress);
  if (const char* env = std::getenv(PROMOTION_HOST_ENV); env && *env)
    fnTake(values.promotionHost, env, PROMOTION_HOST_ENV, fnHostValue);
  return values;
}

const ServerSettings::Values& ServerSettings::fnValues() {
  if (!fnCache()) fnCache() = fnRead();
  return *fnCache();
}

void ServerSettings::fnReload() { fnCache() = fnRead(); }

std::string ServerSettings::gameServer() {
  const auto& set = fnValues().gameServer;
  return set ? *set : "http://" + EnumURL::host() + ":" + std::to_string(EnumURL::PORT);
}

std::string ServerSettings::promotionHost() {
  const auto& set = fnValues().promotionHost;
  return set ? *set : DEFAULT_PROMOTION_HOST;
}
