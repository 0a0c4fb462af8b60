/*
 * Runs HTTP requests on curl's multi interface without blocking. send() sets up a Transfer and
 * files it in transfers_ under its id; a repeating scheduler task drives curl from pump(), which
 * passes on statuses and endings. Completion, errors and time-outs all go through finish(), and
 * cancelling goes straight to take(), which removes the entry, so whichever comes first wins and
 * later ones find nothing. Callbacks may send or cancel, so code that calls them holds ids, not
 * iterators, across the calls.
 */
#include "runtime/net/HttpClient.h"

#include <utility>

#include "runtime/net/CurlLibrary.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
// curl's functions; the client calls them only once it has loaded them.
const CurlLibrary& curl() { return *CurlLibrary::load(); }
}  // namespace

// One request's curl handle, lists, reply and callbacks. curl keeps this object's address for
// onData and pump(), so it lives behind a unique_ptr, is never copied, and must leave the multi
// handle before it is destroyed.
struct HttpClient::Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* connectTo = nullptr;
  bool inMulti = false;
  std::string reply;
  bool tooLarge = false;
  std::weak_ptr<const void> life;
  HttpListener listener;
  TaskId timeout = 0;
  int status = 0;  // the reply's status once its status line has come, 0 before

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle goes first: it refers to both lists, which curl does not copy.
    if (easy) curl().easy_cleanup(easy);
    if (headers) curl().slist_free_all(headers);
    if (connectTo) curl().slist_free_all(connectTo);
  }

  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    // Checked before appending, so reply never exceeds the limit of 4194304 bytes: with 4194000
    // held, a chunk of 304 still fits and one of 305 ends the transfer.
    if (t->reply.size() + n > kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;  // curl ends the transfer with a write error
    }
    t->reply.append(data, n);
    return n;
  }
};

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

// Each failure here leaves multi_ null, which is what send() tests before it uses curl.
HttpClient::HttpClient() {
  Scheduler::instance();  // made first, so it outlives the client
  if (!CurlLibrary::load()) return;
  if (curl().global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    trace("HttpClient: curl could not start; every request will end as an I/O error");
    return;
  }
  multi_ = curl().multi_init();
  if (!multi_) trace("HttpClient: curl could not make its multi handle; every request will end as an I/O error");
}

HttpClient::~HttpClient() {
  // Teardown runs inwards out: handles leave the multi, the transfers free them, then the multi
  // handle and curl's global state go. No listener is called.
  for (auto& [id, t] : transfers_) {
    if (t->inMulti) curl().multi_remove_handle(multi_, t->easy);
  }
  transfers_.clear();
  if (multi_) curl().multi_cleanup(multi_);
  if (CurlLibrary::load()) curl().global_cleanup();
}

HttpClient::Sent HttpClient::send(const Owner& owner, HttpRequest request, HttpListener listener) {
  const HttpRequestId id = nextId_++;
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->life = owner.lifeline();
  t->listener = std::move(listener);
  // Without a multi handle curl may not be loaded at all, so this test must come before the first
  // curl() call.
  if (!multi_) {
    refuse(id, std::move(t), "curl is not available");
    return {id, "curl is not available"};
  }
  t->easy = curl().easy_init();
  if (!t->easy) {
    refuse(id, std::move(t), "curl could not make a transfer");
    return {id, "curl could not make a transfer"};
  }

  CURL* easy = t->easy;
  CURLcode rc = CURLE_OK;
  // Keeps the first error: once an option fails, the remaining ones are skipped and rc still names
  // the cause.
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = curl().easy_setopt(easy, option, value);
  };
  bool listsMade = true;
  // A failed append returns null and leaves the old list intact, so list is overwritten only on
  // success and the transfer can still free it.
  auto append = [&](curl_slist*& list, const std::string& line) {
    curl_slist* grown = curl().slist_append(list, line.c_str());
    if (grown) {
      list = grown;
    } else {
      listsMade = false;
    }
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, kBackstopMs);
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
  set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
  set(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
  set(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
  for (const auto& line : request.headers) append(t->headers, line);
  // The size is set before the body is copied; otherwise curl would measure the body as a C string
  // and cut it at the first zero byte. The copy is needed because request is gone once send()
  // returns.
  if (request.method == HttpRequest::Method::Post) {
    append(t->headers, "Expect:");  // no wait for a 100-continue before a larger body
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  if (t->headers) set(CURLOPT_HTTPHEADER, t->headers);
  // Each transfer gets its own copy of the routes, so later changes to routes_ affect only later
  // requests. Proxies are bypassed so that the connection goes straight to the routed host.
  if (!routes_.empty()) {
    for (const auto& route : routes_) append(t->connectTo, route);
    set(CURLOPT_CONNECT_TO, t->connectTo);
    set(CURLOPT_NOPROXY, "*");
  }
  std::string error;
  if (!listsMade) {
    error = "curl could not hold the request's headers";
  } else if (rc != CURLE_OK) {
    error = curl().easy_strerror(rc);
  } else if (const CURLMcode m = curl().multi_add_handle(multi_, easy); m != CURLM_OK) {
    error = curl().multi_strerror(m);
  }
  // inMulti is still false here, so take() will not try to remove a handle the multi never
  // accepted.
  if (!error.empty()) {
    refuse(id, std::move(t), error);
    return {id, error};
  }
  t->inMulti = true;
  if (request.timeoutMs > 0) {
    // The timer holds only the id, so it needs no valid Transfer; take() cancels it when the
    // request ends earlier.
    t->timeout = Scheduler::instance().after(life_, request.timeoutMs, [this, id] { finish(id, Ending::Timeout, ""); });
  }
  transfers_.emplace(id, std::move(t));
  keepPumping();
  return {id, ""};
}

// A request curl did not take still ends once: with an I/O error, at the scheduler's next run.
void HttpClient::refuse(HttpRequestId id, std::unique_ptr<Transfer> transfer, const std::string& error) {
  // Filed like an accepted request, so inFlight() counts it and cancel() can still silence it
  // before the posted ending runs.
  transfers_.emplace(id, std::move(transfer));
  Scheduler::instance().post(life_, [this, id, error] { finish(id, Ending::IOError, error); });
}

void HttpClient::cancel(HttpRequestId id) { take(id); }

// Hands over ownership and detaches the request from curl and from its timer; null for an unknown
// or already ended id. The removal from the multi must precede the easy handle's cleanup in the
// destructor.
std::unique_ptr<HttpClient::Transfer> HttpClient::take(HttpRequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return nullptr;
  auto t = std::move(it->second);
  transfers_.erase(it);
  if (t->inMulti) curl().multi_remove_handle(multi_, t->easy);
  if (t->timeout) Scheduler::instance().cancel(t->timeout);
  return t;
}

void HttpClient::keepPumping() {
  if (!Scheduler::instance().pending(pumpTask_)) pumpTask_ = Scheduler::instance().every(life_, kPumpMs, [this] { pump(); });
}

void HttpClient::pump() {
  std::vector<std::pair<HttpRequestId, CURLcode>> done;
  std::vector<HttpRequestId> answered;
  if (multi_) {
    int running = 0;
    curl().multi_perform(multi_, &running);
    for (const auto& [id, t] : transfers_) {
      if (t->status == 0 && t->inMulti && statusOf(*t) > 0) answered.push_back(id);
    }
    int left = 0;
    // Id and result are copied out at once, because a message does not outlive the removal of its
    // handle, which finish() does through take().
    while (CURLMsg* msg = curl().multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* t = nullptr;
      curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      if (t) done.emplace_back(static_cast<Transfer*>(t)->id, msg->data.result);
    }
  }
  // Collected first, since take() erases from the map being walked. A dropped request that also
  // stands in answered or done is simply not found below.
  std::vector<HttpRequestId> orphans;
  for (const auto& [id, t] : transfers_) {
    if (t->life.expired()) orphans.push_back(id);
  }
  for (HttpRequestId id : orphans) take(id);

  // A status is passed on as soon as its line has come; the request goes on. Each report may start
  // or cancel requests, so the requests are looked up again.
  for (HttpRequestId id : answered) reportStatus(id);

  // Each ending may start or cancel requests; the ones collected above are looked up again.
  for (const auto& [id, code] : done) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    if (code == CURLE_OK) {
      finish(id, Ending::Complete, "");
    } else if (it->second->tooLarge) {
      finish(id, Ending::IOError, "the reply is larger than the client takes");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      finish(id, Ending::Timeout, "");
    } else {
      finish(id, Ending::IOError, curl().easy_strerror(code));
    }
  }
  // Tested after the callbacks, so a request started by one of them keeps the pump running.
  if (transfers_.empty()) {
    Scheduler::instance().cancel(pumpTask_);
    pumpTask_ = 0;
  }
}

int HttpClient::statusOf(Transfer& t) {
  long status = 0;
  if (t.status == 0 && t.easy) curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status > 0) t.status = static_cast<int>(status);
  return t.status;
}

void HttpClient::reportStatus(HttpRequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  const Transfer& t = *it->second;
  // Holding the lock keeps the owner's life token from expiring during the call.
  auto keep = t.life.lock();
  if (keep && t.listener.onStatus) {
    const auto onStatus = t.listener.onStatus;  // the call may end the request and free its listener
    onStatus(t.status);
  }
}

void HttpClient::finish(HttpRequestId id, Ending ending, const std::string& reason) {
  // Taken out before any callback runs, so a callback that cancels this id does nothing.
  auto t = take(id);
  if (!t) return;
  // A status that no pump has passed on yet is reported now, before the ending, whatever the
  // ending (a reply that stalls after its headers times out).
  const bool reported = t->status > 0;
  // The status is read from the easy handle, so this must come before the reset below; listener,
  // body and life are moved or copied out for the same reason.
  const int status = statusOf(*t);
  const HttpListener listener = std::move(t->listener);
  const std::string body = std::move(t->reply);
  const std::weak_ptr<const void> life = t->life;
  t.reset();

  // The owner is looked at before each call: the status callback may discard it.
  auto call = [&life](const auto& fn, const auto&... args) {
    if (!fn) return;
    auto keep = life.lock();
    if (keep) fn(args...);
  };
  if (status > 0 && !reported) call(listener.onStatus, status);
  switch (ending) {
    case Ending::Complete:
      call(listener.onComplete, status, body);
      break;
    case Ending::IOError:
      call(listener.onIOError, reason);
      break;
    case Ending::Timeout:
      call(listener.onTimeout);
      break;
  }
}

// Builds curl's connect-to form: "a", 443, "b", 8443 gives "a:443:b:8443".
void HttpClient::routeHost(const std::string& host, int port, const std::string& toHost, int toPort) {
  routes_.push_back(host + ":" + std::to_string(port) + ":" + toHost + ":" + std::to_string(toPort));
}

void HttpClient::clearRoutes() { routes_.clear(); }

}  // namespace rt
