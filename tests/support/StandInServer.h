#pragma once
// A loopback HTTP server for tests, standing in for the game server or the promotion service: it
// listens on 127.0.0.1 at an ephemeral port (or the one given), on threads of its own, answers each route as the test
// scripted it (404 with no body for a route not scripted) and records every request it received.
// It speaks plain HTTP, or TLS with a certificate of its own that nobody vouches for.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/StandInReply.h"
#include "support/StandInRequest.h"

namespace httplib {
class Server;
}

class StandInServer {
 public:
  enum class Security { Plain, SelfSignedTls };
  explicit StandInServer(Security security = Security::Plain, int port = 0);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  // 0 or below when the port could not be bound, among others when another server holds it (every
  // request to it is then refused).
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" ("https" with TLS), and that followed by the path.
  std::string base() const;
  std::string url(std::string_view path) const;

  // Answers `method` requests for the path (or the path of a full address, such as an EnumURL
  // accessor's) with the reply, or with what the responder makes of each request. A path ending in
  // "*" takes every path that starts with the rest; an exact path wins, then the longest such one.
  using Responder = std::function<StandInReply(const StandInRequest&)>;
  void script(const std::string& method, std::string_view pathOrUrl, StandInReply reply);
  void script(const std::string& method, std::string_view pathOrUrl, Responder responder);

  // The requests received so far, in order of arrival.
  std::vector<StandInRequest> requests() const;

  // Makes this server the game server: connections to either of EnumURL's hosts (at EnumURL::PORT)
  // come here, the addresses unchanged, until the server is destroyed.
  void serveGameServer();

 private:
  StandInReply answer(const StandInRequest& request);
  static std::string pathOf(std::string_view pathOrUrl);

  std::unique_ptr<httplib::Server> server_;
  Security security_;
  std::thread thread_;
  int port_ = 0;
  bool routed_ = false;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;  // cuts delayed and stalled answers short
  bool stopping_ = false;
  std::map<std::string, Responder> routes_;  // "METHOD path"
  std::vector<StandInRequest> requests_;
};
