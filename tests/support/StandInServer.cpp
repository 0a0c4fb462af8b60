#include "support/StandInServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include <sys/socket.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "Enum/EnumURL.h"
#include "runtime/net/HttpClient.h"

namespace {

// A TLS server whose certificate for 127.0.0.1, made afresh, is signed by its own key only.
std::unique_ptr<httplib::Server> selfSignedServer() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(cert, key);  // the server's context holds its own references
  X509_free(cert);
  EVP_PKEY_free(key);
  return server;
}

}  // namespace

std::string StandInRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return value;
  }
  return "";
}

StandInServer::StandInServer(Security security, int port)
    : server_(security == Security::SelfSignedTls ? selfSignedServer() : std::make_unique<httplib::Server>()),
      security_(security) {
  const httplib::Server::Handler handle = [this](const httplib::Request& req, httplib::Response& res) {
    StandInRequest seen{req.method, req.target, req.path, {}, req.body};
    for (const auto& [key, value] : req.headers) {
      // The library adds the peer's and its own address as headers; they were not sent.
      if (key != "REMOTE_ADDR" && key != "REMOTE_PORT" && key != "LOCAL_ADDR" && key != "LOCAL_PORT")
        seen.headers.emplace(key, value);
    }
    const StandInReply reply = answer(seen);
    if (reply.delayMs > 0) {
      std::unique_lock lock(mutex_);
      stopped_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; });
    }
    res.status = reply.status;
    if (reply.drop || reply.stallMs > 0) {
      // The library writes the status line and headers before it asks for the body.
      const int stallMs = reply.stallMs;
      res.set_content_provider(reply.body.size() + 1, reply.contentType,
                               [this, stallMs](std::size_t, std::size_t, httplib::DataSink&) {
                                 std::unique_lock lock(mutex_);
                                 stopped_.wait_for(lock, std::chrono::milliseconds(stallMs), [this] { return stopping_; });
                                 return false;
                               });
    } else {
      res.set_content(reply.body, reply.contentType);
    }
  };
  // The app sends GET and POST only.
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  // One request a connection: nothing lingers on a kept-alive connection when the server stops.
  server_->set_keep_alive_max_count(1);
  // The library's default adds SO_REUSEPORT, with which a second server binds a port that another
  // one listens on and the two split the requests. SO_REUSEADDR alone still lets a port be bound
  // again right after a server on it stopped, but refuses one that is taken.
  server_->set_socket_options([](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // Bound and listening before the constructor returns, so no request can come too early.
  port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return;  // every request to it is refused
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() has no effect on a server whose loop has not begun, so the loop must be running first.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

StandInServer::~StandInServer() {
  if (routed_) rt::HttpClient::instance().clearRoutes();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string StandInServer::base() const {
  return (security_ == Security::SelfSignedTls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_);
}

std::string StandInServer::url(std::string_view path) const { return base() + std::string(path); }

std::string StandInServer::pathOf(std::string_view pathOrUrl) {
  if (const auto scheme = pathOrUrl.find("://"); scheme != std::string_view::npos) {
    const auto slash = pathOrUrl.find('/', scheme + 3);
    return slash == std::string_view::npos ? "/" : std::string(pathOrUrl.substr(slash));
  }
  return std::string(pathOrUrl);
}

void StandInServer::script(const std::string& method, std::string_view pathOrUrl, StandInReply reply) {
  script(method, pathOrUrl, [reply](const StandInRequest&) { return reply; });
}

void StandInServer::script(const std::string& method, std::string_view pathOrUrl, Responder responder) {
  std::lock_guard lock(mutex_);
  routes_[method + " " + pathOf(pathOrUrl)] = std::move(responder);
}

StandInReply StandInServer::answer(const StandInRequest& request) {
  Responder responder;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const std::string key = request.method + " " + request.target.substr(0, request.target.find('?'));
    if (auto exact = routes_.find(key); exact != routes_.end()) {
      responder = exact->second;
    } else {
      std::size_t best = 0;
      for (const auto& [route, r] : routes_) {
        if (route.empty() || route.back() != '*') continue;
        const std::string_view prefix(route.data(), route.size() - 1);
        if (key.compare(0, prefix.size(), prefix) == 0 && prefix.size() > best) {
          best = prefix.size();
          responder = r;
        }
      }
    }
  }
  if (!responder) return StandInReply{404, "", "text/plain"};
  return responder(request);
}

std::vector<StandInRequest> StandInServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void StandInServer::serveGameServer() {
  for (const char* host : {EnumURL::RELEASE_HOST, EnumURL::TEST_HOST})
    rt::HttpClient::instance().routeHost(host, EnumURL::PORT, "127.0.0.1", port_);
  routed_ = true;
}
