#pragma once
// The addresses of the game server and the promotion service. Each keeps its built-in value unless
// a setting names another, so the game can be played by hand against a stand-in server:
//   the environment: QUIZCUBE_GAME_SERVER="http://127.0.0.1:6868", QUIZCUBE_PROMOTION_HOST="127.0.0.1:8080"
//   or settings.json in the data folder: {"game_server": "http://...", "promotion_host": "..."}
// The environment wins over the file. A value that is not a plain address (http or https, a host
// and an optional port, nothing after) is traced and the built-in value kept; so is a settings.json
// that is no file, cannot be read or is larger than 64 KiB.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class ServerSettings {
 public:
  ServerSettings() = delete;

  // The game server's base address, "http://host:port" with no trailing slash.
  static std::string gameServer();
  // The promotion service's host name, "host" or "host:port".
  static std::string promotionHost();
  // Reads the settings again (they are read once, at first use).
  static void fnReload();

  static constexpr const char* DEFAULT_PROMOTION_HOST = "ad.quizcube.com";
  static constexpr const char* GAME_SERVER_ENV = "QUIZCUBE_GAME_SERVER";
  static constexpr const char* PROMOTION_HOST_ENV = "QUIZCUBE_PROMOTION_HOST";
  static constexpr const char* FILE_NAME = "settings.json";
  // A larger settings file is ignored rather than read.
  static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

  // What the settings name; none where they name nothing (or nothing valid).
  struct Values {
    std::optional<std::string> gameServer;
    std::optional<std::string> promotionHost;
  };

 private:
  static const Values& fnValues();
  static Values fnRead();
  static std::optional<std::string> fnReadFile(const std::filesystem::path& path);
};
