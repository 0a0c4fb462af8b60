#pragma once
// The game server's endpoint addresses: the server's base address of this build's flavour (the test
// server in a debug build, the release server otherwise, or the one a setting names) followed by
// the endpoint's path.
#include <string>

class EnumURL {
 public:
  EnumURL() = delete;

  static std::string URL_USER_LOG();                  // POST
  static std::string URL_NICKNAME_CHECK();            // POST
  static std::string URL_USER_SIGN_UP();              // POST
  static std::string URL_TOURNAMENT_CONFIG();         // GET; the caller adds the type word
  static std::string URL_TOURNAMENT_LEADERBOARD();    // GET; params: member id "/" type word
  static std::string URL_TOURNAMENT_REWARD();         // GET; params: member id "/" tournament id
  static std::string URL_TOURNAMENT_PLAY();           // POST
  static std::string URL_TOURNAMENT_BATTLE_LOG();     // POST
  static std::string URL_TOURNAMENT_UPLOAD_RESULT();  // POST

  // The game server's settings: plain HTTP on one port; the two servers differ only in the host.
  static constexpr const char* RELEASE_HOST = "game.quizcube.com";
  static constexpr const char* TEST_HOST = "game-test.quizcube.com";
  static constexpr int PORT = 6868;

  // The host of this build's flavour, and the base address: "http://host:6868" unless a setting
  // names another server (ServerSettings).
  static std::string host();
  static std::string baseAddress();
};
