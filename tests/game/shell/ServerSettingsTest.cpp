// The server addresses keep their built-in values unless the environment or settings.json in the
// data folder names another plain address.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "Enum/EnumURL.h"
#include "conf/ServerSettings.h"
#include "runtime/store/DataDirectory.h"
#include "support/TraceCapture.h"

namespace {

// Each test changes the process environment or the settings file, calls
// ServerSettings::fnReload(), and then reads the addresses back through EnumURL and
// ServerSettings. The environment, the file and the loaded settings outlive a single test, so
// clear() runs on both sides of each one. Where a value must be refused, the tests look for the
// built-in address and for a line captured by traces_.
class ServerSettingsTest : public ::testing::Test {
 protected:
  // Clearing beforehand too keeps a variable set in the calling shell, or a file left by an
  // aborted run, from deciding the result.
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  void clear() {
    ::unsetenv(ServerSettings::GAME_SERVER_ENV);
    ::unsetenv(ServerSettings::PROMOTION_HOST_ENV);
    // The path may hold a regular file, a folder or a pipe by now; remove_all takes each of them,
    // and a missing path is no error.
    std::filesystem::remove_all(file());
    // The reload comes after both sources are gone, otherwise the values of the last test would
    // stay loaded.
    ServerSettings::fnReload();
  }
  static std::filesystem::path file() { return rt::dataDirectory() / ServerSettings::FILE_NAME; }
  static void writeFile(const std::string& text) {
    // An ofstream creates no folders, and without this its failed open would pass unnoticed.
    std::filesystem::create_directories(rt::dataDirectory());
    // The temporary stream closes at the end of the statement, so the text is written before the
    // caller reloads. Opening truncates, so a second call replaces the earlier text.
    std::ofstream(file()) << text;
  }
  TraceCapture traces_;
};

TEST_F(ServerSettingsTest, WithoutASettingTheBuiltInAddressesStay) {
  EXPECT_EQ(EnumURL::baseAddress(), "http://" + EnumURL::host() + ":6868");
  EXPECT_EQ(EnumURL::URL_USER_LOG(), "http://" + EnumURL::host() + ":6868/users/log");
  EXPECT_EQ(ServerSettings::promotionHost(), ServerSettings::DEFAULT_PROMOTION_HOST);
}

TEST_F(ServerSettingsTest, TheEnvironmentNamesAStandInServer) {
  ::setenv(ServerSettings::GAME_SERVER_ENV, "http://127.0.0.1:7001/", 1);
  ::setenv(ServerSettings::PROMOTION_HOST_ENV, "localhost:7002", 1);
  ServerSettings::fnReload();
  // The variable ends in a slash and the path begins with one, yet a single slash is expected
  // where they join.
  EXPECT_EQ(EnumURL::URL_TOURNAMENT_CONFIG(), "http://127.0.0.1:7001/tourment/config/");
  EXPECT_EQ(ServerSettings::promotionHost(), "localhost:7002");
}

TEST_F(ServerSettingsTest, TheSettingsFileServesAndTheEnvironmentWinsOverIt) {
  writeFile(R"({"game_server": "https://game.example.org:8443", "promotion_host": "ads.example.org"})");
  ServerSettings::fnReload();
  EXPECT_EQ(EnumURL::baseAddress(), "https://game.example.org:8443");
  EXPECT_EQ(ServerSettings::promotionHost(), "ads.example.org");

  ::setenv(ServerSettings::GAME_SERVER_ENV, "http://127.0.0.1:7001", 1);
  ServerSettings::fnReload();
  EXPECT_EQ(EnumURL::baseAddress(), "http://127.0.0.1:7001");
  // Precedence is decided per setting: only the game server has a variable here, so the promotion
  // host still comes from the file.
  EXPECT_EQ(ServerSettings::promotionHost(), "ads.example.org");
}

// A settings.json that is a folder or a pipe, or larger than 64 KiB, is traced and ignored (and a
// large one is not read whole); one of exactly 64 KiB still serves.
TEST_F(ServerSettingsTest, ASettingsFileThatCannotServeIsTracedAndIgnored) {
  const std::string builtIn = "http://" + EnumURL::host() + ":6868";
  std::filesystem::create_directories(file());
  ServerSettings::fnReload();
  EXPECT_EQ(EnumURL::baseAddress(), builtIn);
  EXPECT_TRUE(traces_.has("settings.json is not a file; it is ignored"));
  // The folder has to go first, since mkfifo fails on a path that exists.
  clear();

  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  // The folder case traced the same sentence; without this the check below could pass on that old
  // line.
  traces_.lines.clear();
  ServerSettings::fnReload();  // a pipe nobody writes to would block a read
  EXPECT_EQ(EnumURL::baseAddress(), builtIn);
  EXPECT_TRUE(traces_.has("settings.json is not a file; it is ignored"));
  clear();

  const std::string named = R"({"game_server": "http://127.0.0.1:7001"})";
  for (const std::size_t size : {ServerSettings::MAX_FILE_BYTES, ServerSettings::MAX_FILE_BYTES + 1, std::size_t{20} << 20}) {
    SCOPED_TRACE(size);
    // Trailing spaces are valid JSON whitespace, so the three files differ in size alone: 65536
    // bytes serves, 65537 and 20971520 do not.
    writeFile(named + std::string(size - named.size(), ' '));
    ASSERT_EQ(std::filesystem::file_size(file()), size);
    traces_.lines.clear();
    ServerSettings::fnReload();
    const bool fits = size <= ServerSettings::MAX_FILE_BYTES;
    EXPECT_EQ(EnumURL::baseAddress(), fits ? "http://127.0.0.1:7001" : builtIn);
    EXPECT_EQ(traces_.has("settings.json is larger than 65536 bytes; it is ignored"), !fits);
  }
}

TEST_F(ServerSettingsTest, AValueThatIsNotAPlainAddressIsTracedAndIgnored) {
  // Among these are a foreign scheme, an empty host, a path, a port above 65535, a missing scheme,
  // a query and a space.
  const char* badServers[] = {"ftp://x.org", "http://", "http://x.org/path", "http://x.org:99999", "x.org:6868",
                              "http://x.org?a=1", "http://us er.org"};
  for (const char* bad : badServers) {
    ::setenv(ServerSettings::GAME_SERVER_ENV, bad, 1);
    ServerSettings::fnReload();
    EXPECT_EQ(EnumURL::baseAddress(), "http://" + EnumURL::host() + ":6868") << bad;
  }
  for (const char* bad : {"http://ads.org", "ads.org/../x", "ads.org:", "a b"}) {
    ::setenv(ServerSettings::PROMOTION_HOST_ENV, bad, 1);
    ServerSettings::fnReload();
    EXPECT_EQ(ServerSettings::promotionHost(), ServerSettings::DEFAULT_PROMOTION_HOST) << bad;
  }
  EXPECT_TRUE(traces_.has("QUIZCUBE_GAME_SERVER is not a plain address"));

  ::unsetenv(ServerSettings::GAME_SERVER_ENV);
  ::unsetenv(ServerSettings::PROMOTION_HOST_ENV);
  struct Case {
    const char* text;
    const char* trace;
  };
  const Case files[] = {
      {"not json", "settings.json is not a JSON object; it is ignored"},
      {"[1, 2]", "settings.json is not a JSON object; it is ignored"},
      {R"({"game_server": 7})", "game_server of settings.json is not a text; it is ignored"},
      {R"({"game_server": null})", "game_server of settings.json is not a text"},
      {R"({"game_server": "http://x.org/path"})", "game_server of settings.json is not a plain address"},
      {R"({"promotion_host": ["ads.example.org"]})", "promotion_host of settings.json is not a text; it is ignored"},
      {R"({"promotion_host": {"host": "ads.example.org"}})", "promotion_host of settings.json is not a text"},
  };
  for (const auto& c : files) {
    SCOPED_TRACE(c.text);
    writeFile(c.text);
    // Several cases expect the same sentence, so each must produce its own.
    traces_.lines.clear();
    ServerSettings::fnReload();
    EXPECT_EQ(EnumURL::baseAddress(), "http://" + EnumURL::host() + ":6868");
    EXPECT_TRUE(traces_.has(c.trace));
  }
  // Only the last file is loaded at this point, the one whose promotion_host is an object.
  EXPECT_EQ(ServerSettings::promotionHost(), ServerSettings::DEFAULT_PROMOTION_HOST);
}

}  // namespace
