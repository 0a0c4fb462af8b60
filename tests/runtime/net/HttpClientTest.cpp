#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event/Owner.h"
#include "runtime/net/HttpClient.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"

namespace {

// What each request reported, in order: "status 200", "complete <body>", "io", "timeout".
struct Log {
  // An id has no entry until a callback writes one or of() asks for it, so an empty map means that
  // no callback has come.
  std::map<rt::HttpRequestId, std::vector<std::string>> byRequest;

  // The id is known only once send() returns, so the callbacks keep a pointer and read it when
  // they run. It must outlive the request, and a callback run inside send() would be filed under
  // the slot's initial 0.
  rt::HttpListener listener(rt::HttpRequestId* id) {
    rt::HttpListener l;
    l.onStatus = [this, id](int s) { byRequest[*id].push_back("status " + std::to_string(s)); };
    l.onComplete = [this, id](int, const std::string& body) { byRequest[*id].push_back("complete " + body); };
    l.onIOError = [this, id](const std::string&) { byRequest[*id].push_back("io"); };
    l.onTimeout = [this, id] { byRequest[*id].push_back("timeout"); };
    return l;
  }
  static bool isEnding(const std::string& what) { return what.rfind("status", 0) != 0; }
  // Looks up with find, so asking about an unknown id adds no entry. {"status 200", "io"} gives 1.
  int endings(rt::HttpRequestId id) const {
    auto it = byRequest.find(id);
    if (it == byRequest.end()) return 0;
    int n = 0;
    for (const auto& w : it->second) n += isEnding(w);
    return n;
  }
};

struct HttpClientTest : ::testing::Test {
  ManualTime time;
  StandInServer server;
  rt::Owner owner;
  Log log;
  std::vector<std::unique_ptr<rt::HttpRequestId>> ids;  // stable addresses for the listeners

  // Without an owner given, the fixture's own is used, which lives as long as the test.
  rt::HttpRequestId send(rt::HttpRequest request, const rt::Owner* by = nullptr) {
    ids.push_back(std::make_unique<rt::HttpRequestId>(0));
    rt::HttpRequestId* slot = ids.back().get();
    *slot = rt::HttpClient::instance().send(by ? *by : owner, std::move(request), log.listener(slot)).id;
    return *slot;
  }
  rt::HttpRequestId get(const std::string& url, double timeoutMs = 0) {
    rt::HttpRequest r;
    r.url = url;
    r.timeoutMs = timeoutMs;
    return send(std::move(r));
  }
  // A status alone does not stop the wait. The first ending does, so a test that must rule out a
  // second one pumps on afterwards.
  bool ended(rt::HttpRequestId id) {
    return StandInPump::until([&] { return log.endings(id) > 0; });
  }
  // Adds an empty entry for an unknown id; check byRequest.empty() before calling this, not after.
  std::vector<std::string> of(rt::HttpRequestId id) { return log.byRequest[id]; }
};

TEST_F(HttpClientTest, GetReportsTheStatusThenTheBodyAfterTheCallHasReturned) {
  server.script("GET", "/a/b", StandInReply{200, R"({"result":1})"});
  // The script is keyed by the path alone, while the recorded target keeps the query.
  const auto id = get(server.url("/a/b?x=1"));
  rt::Scheduler::instance().runDue();
  EXPECT_TRUE(log.byRequest.empty()) << "nothing inside the call or before the reply";
  ASSERT_TRUE(ended(id));
  EXPECT_EQ(of(id), (std::vector<std::string>{"status 200", R"(complete {"result":1})"}));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/a/b?x=1");
  EXPECT_EQ(seen[0].header("Content-type"), "");
  EXPECT_EQ(rt::HttpClient::instance().inFlight(), 0u);
}

TEST_F(HttpClientTest, PostSendsItsHeadersAndBodyUnchanged) {
  server.script("POST", "/p", StandInReply{201, "made"});
  // An empty body must still go out as a POST, and the long one must arrive whole.
  for (const std::string& body : {std::string(R"({"k":"v"})"), std::string(), std::string(5000, 'x')}) {
    rt::HttpRequest r;
    r.method = rt::HttpRequest::Method::Post;
    r.url = server.url("/p");
    r.headers = {"Content-type: application/json"};
    r.body = body;
    const auto id = send(std::move(r));
    ASSERT_TRUE(ended(id));
    EXPECT_EQ(of(id), (std::vector<std::string>{"status 201", "complete made"}));
    // The server's list grows with each round, so this round's request is the last one.
    const auto last = server.requests().back();
    EXPECT_EQ(last.method, "POST");
    // The name is looked up in another case than it was sent in, as header names ignore case.
    EXPECT_EQ(last.header("Content-Type"), "application/json");
    EXPECT_EQ(last.body, body);
  }
}

struct Failure {
  const char* path;
  StandInReply reply;
  std::vector<std::string> expected;
};

TEST_F(HttpClientTest, ErrorStatusesArePassedOnAndBrokenRepliesAreIOErrors) {
  // An error status with a whole reply is a completion. A reply that is cut off, or one byte over
  // kMaxReplyBytes, is an IO error, but its status has already been reported by then.
  const Failure cases[] = {
      {"/error", StandInReply{500, "oops"}, {"status 500", "complete oops"}},
      {"/missing", StandInReply{404, ""}, {"status 404", "complete "}},
      {"/dropped", StandInReply{200, "never", "application/json", 0, true}, {"status 200", "io"}},
      {"/huge", StandInReply{200, std::string(rt::HttpClient::kMaxReplyBytes + 1, 'a')}, {"status 200", "io"}},
  };
  for (const auto& c : cases) {
    server.script("GET", c.path, c.reply);
    const auto id = get(server.url(c.path));
    ASSERT_TRUE(ended(id)) << c.path;
    // Gives a stray second callback time to show up in the comparison.
    StandInPump::forMs(20);
    EXPECT_EQ(of(id), c.expected) << c.path;
  }
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnIOError) {
  StandInRefusedPort refused;
  const auto id = get(refused.url("/x"), 3000);
  ASSERT_TRUE(ended(id));
  EXPECT_EQ(of(id), (std::vector<std::string>{"io"}));
}

TEST_F(HttpClientTest, TheTimeOutRunsOnTheSchedulersClockAndALateAnswerIsIgnored) {
  server.script("GET", "/slow", StandInReply{200, "late", "text/plain", 300});
  const double sent = time.now();
  const auto id = get(server.url("/slow"), 3000);
  // The request must have reached the server, so that the timeout strikes one that is waiting for
  // its answer.
  ASSERT_TRUE(StandInPump::until([&] { return !server.requests().empty(); }));
  // Counts from the time of sending, whatever the clock did while pumping: if it stands at sent +
  // 40, this advances by 2959 and stops 1 ms short of the timeout.
  time.advance(sent + 2999 - time.now());
  EXPECT_EQ(log.endings(id), 0) << ::testing::PrintToString(of(id));
  time.advance(1);
  EXPECT_EQ(of(id), (std::vector<std::string>{"timeout"}));
  StandInPump::forMs(600);  // the answer comes meanwhile
  EXPECT_EQ(of(id), (std::vector<std::string>{"timeout"}));
  EXPECT_EQ(rt::HttpClient::instance().inFlight(), 0u);
}

// The status is passed on when its line comes, not held for the ending: a reply that sends its
// status and headers and then stalls reports the status, and later times out.
TEST_F(HttpClientTest, AStatusBeforeAStalledBodyIsReportedThenTheTimeOut) {
  StandInReply stall{206, "never", "text/plain"};
  // Longer than the 3000 timeout, so the body cannot finish first.
  stall.stallMs = 5000;
  server.script("GET", "/stall", stall);
  const double sent = time.now();
  const auto id = get(server.url("/stall"), 3000);
  // Waits for any callback, since ended() would pass over the status.
  ASSERT_TRUE(StandInPump::until([&] { return !of(id).empty(); }));
  EXPECT_EQ(of(id), (std::vector<std::string>{"status 206"}));
  time.advance(sent + 2999 - time.now());
  EXPECT_EQ(of(id), (std::vector<std::string>{"status 206"}));
  // The timeout falls 3000 after sending, so the status that came in between has not restarted it.
  time.advance(1);
  EXPECT_EQ(of(id), (std::vector<std::string>{"status 206", "timeout"}));
  EXPECT_EQ(rt::HttpClient::instance().inFlight(), 0u);
}

// The completion carries the status, so a caller that judges it needs no status callback.
TEST_F(HttpClientTest, TheCompletionCarriesTheStatus) {
  server.script("GET", "/made", StandInReply{201, "made"});
  server.script("GET", "/busy", StandInReply{503, "busy"});
  std::vector<std::string> seen;
  for (const char* path : {"/made", "/busy"}) {
    // Only onComplete is set, so the client must also get past a status that nobody listens for.
    rt::HttpListener l;
    l.onComplete = [&seen](int status, const std::string& body) { seen.push_back(std::to_string(status) + " " + body); };
    rt::HttpRequest r;
    r.url = server.url(path);
    rt::HttpClient::instance().send(owner, std::move(r), std::move(l));
  }
  ASSERT_TRUE(StandInPump::until([&] { return seen.size() == 2; }));
  // Both requests are under way together and may finish in either order.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"201 made", "503 busy"}));
}

TEST_F(HttpClientTest, ARequestCurlRefusesEndsWithAnIOErrorLaterNeverInsideTheCall) {
  rt::HttpRequest r;
  r.url = "http://127.0.0.1/" + std::string(9'000'000, 'a');  // beyond what curl takes as an option
  ids.push_back(std::make_unique<rt::HttpRequestId>(0));
  auto* slot = ids.back().get();
  // Calls the client directly because the fixture's send() returns only the id, and the error is
  // needed too.
  const auto sent = rt::HttpClient::instance().send(owner, std::move(r), log.listener(slot));
  *slot = sent.id;
  EXPECT_FALSE(sent.error.empty());
  EXPECT_TRUE(log.byRequest.empty());
  // Runs what is already due without moving the clock: the refusal is returned at once, but the
  // listener hears of it from the scheduler.
  time.advance(0);
  EXPECT_EQ(of(sent.id), (std::vector<std::string>{"io"}));
  time.advance(10000);
  EXPECT_EQ(of(sent.id), (std::vector<std::string>{"io"}));
}

TEST_F(HttpClientTest, NoCallbackReachesAnOwnerThatIsGone) {
  server.script("GET", "/x", StandInReply{200, "body", "text/plain", 50});
  auto gone = std::make_unique<rt::Owner>();
  rt::HttpRequest r;
  r.url = server.url("/x");
  const auto id = send(std::move(r), gone.get());
  gone.reset();
  StandInPump::forMs(200);
  EXPECT_EQ(log.endings(id), 0);
  // Rules out a status too, which endings() does not count.
  EXPECT_TRUE(log.byRequest.empty());
  EXPECT_EQ(rt::HttpClient::instance().inFlight(), 0u);

  // A status callback that discards the owner stops the completion.
  server.script("GET", "/y", StandInReply{200, "body"});
  auto brief = std::make_unique<rt::Owner>();
  std::vector<std::string> seen;
  rt::HttpListener l;
  // The owner goes while the client is still delivering this reply, so the client must look at it
  // again before the completion.
  l.onStatus = [&](int) {
    seen.push_back("status");
    brief.reset();
  };
  l.onComplete = [&](int, const std::string&) { seen.push_back("complete"); };
  rt::HttpRequest y;
  y.url = server.url("/y");
  rt::HttpClient::instance().send(*brief, std::move(y), std::move(l));
  StandInPump::until([&] { return !seen.empty(); });
  StandInPump::forMs(20);
  EXPECT_EQ(seen, (std::vector<std::string>{"status"}));
}

// An https address is verified: a server whose certificate nobody vouches for gets no request.
TEST_F(HttpClientTest, AnHttpsServerThatCannotProveItsNameIsAnIOError) {
  StandInServer untrusted(StandInServer::Security::SelfSignedTls);
  // Scripted so that a client which skipped the check would log a status and a body instead of
  // "io".
  untrusted.script("GET", "/x", StandInReply{200, "secret"});
  const auto id = get(untrusted.url("/x"), 3000);
  ASSERT_TRUE(ended(id));
  EXPECT_EQ(of(id), (std::vector<std::string>{"io"}));
  // The connection fails in the TLS handshake, before the request is sent.
  EXPECT_TRUE(untrusted.requests().empty());
}

TEST_F(HttpClientTest, EveryRequestOfAMixedBatchEndsExactlyOnce) {
  StandInRefusedPort refused;
  server.script("GET", "/ok", StandInReply{200, "ok"});
  server.script("GET", "/err", StandInReply{503, "busy"});
  server.script("GET", "/drop", StandInReply{200, "", "text/plain", 0, true});
  server.script("GET", "/slow", StandInReply{200, "late", "text/plain", 2000});
  std::vector<rt::HttpRequestId> batch;
  // Three rounds of six requests put 18 in the batch; "/slow" answers after 2000, well past its
  // timeout of 500.
  for (int round = 0; round < 3; ++round) {
    for (const char* path : {"/ok", "/err", "/drop", "/slow"}) batch.push_back(get(server.url(path), 500));
    batch.push_back(get(refused.url("/"), 500));
    batch.push_back(get(server.url("/unscripted"), 500));
  }
  ASSERT_TRUE(StandInPump::until([&] {
    for (auto id : batch)
      if (log.endings(id) == 0) return false;
    return true;
  }));
  // All have ended by now; the extra time lets a second ending show up as a count of 2.
  StandInPump::forMs(300);
  for (auto id : batch) EXPECT_EQ(log.endings(id), 1) << "request " << id;
  EXPECT_EQ(rt::HttpClient::instance().inFlight(), 0u);
}

}  // namespace
