#pragma once
// The app's HTTP client: libcurl's multi interface, pumped on the one thread by the scheduler while
// requests are in flight (nothing runs when idle). Every request ends exactly once, later, through
// the scheduler, never inside send(); none reaches an owner that is gone or has revoked.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event/Owner.h"
#include "runtime/net/HttpListener.h"
#include "runtime/net/HttpRequest.h"
#include "runtime/time/Scheduler.h"

namespace rt {

using HttpRequestId = std::uint64_t;  // 0 is never a request

class HttpClient {
 public:
  static HttpClient& instance();

  struct Sent {
    HttpRequestId id = 0;
    // Why the request could not be handed to curl; empty when it was. A refused request still ends,
    // later, with onIOError(error).
    std::string error;
  };
  Sent send(const Owner& owner, HttpRequest request, HttpListener listener);
  // Ends the request silently: no callback of it runs any more.
  void cancel(HttpRequestId id);
  std::size_t inFlight() const { return transfers_.size(); }

  // Connections to host:port go to toHost:toPort instead; the address, and so the Host header and
  // the certificate check, stay as they were. Test set-ups point the game's servers at loopback.
  void routeHost(const std::string& host, int port, const std::string& toHost, int toPort);
  void clearRoutes();

  static constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;  // a larger reply is an I/O error
  static constexpr double kPumpMs = 4;
  // curl's own limit on a whole transfer, behind the scheduler's time-out.
  static constexpr long kBackstopMs = 120000;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  struct Transfer;
  enum class Ending { Complete, IOError, Timeout };

  void pump();
  // The status curl has read for the transfer, kept once known; 0 before its status line.
  static int statusOf(Transfer& transfer);
  void reportStatus(HttpRequestId id);
  void finish(HttpRequestId id, Ending ending, const std::string& reason);
  std::unique_ptr<Transfer> take(HttpRequestId id);
  void keepPumping();
  void refuse(HttpRequestId id, std::unique_ptr<Transfer> transfer, const std::string& error);

  void* multi_ = nullptr;  // CURLM*
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::string> routes_;
  HttpRequestId nextId_ = 1;
  TaskId pumpTask_ = 0;
  Owner life_;
};

}  // namespace rt
