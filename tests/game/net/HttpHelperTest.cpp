#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Enum/EnumURL.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "runtime/event/Owner.h"
#include "runtime/net/Url.h"
#include "runtime/trace/Trace.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"
#include "support/TraceCapture.h"

namespace {

using Json = nlohmann::json;
using rt::Url;

// The callbacks of one request, writing what they hear to a log.
struct Caller : rt::Owner {
  std::vector<std::string> log;
  HttpHelper::IOErrorCallback io() {
    return {this, "io", [this] { log.push_back("io"); }};
  }
  HttpHelper::StatusCallback status() {
    return {this, "status", [this](int s) { log.push_back("status " + std::to_string(s)); }};
  }
  HttpHelper::TimeOutCallback timeOut() {
    return {this, "timeout", [this] { log.push_back("timeout"); }};
  }
  HttpHelper::CompleteCallback complete() {
    return {this, "complete", [this](const std::string& body) { log.push_back("complete " + body); }};
  }
  // Any entry that does not begin with "status" ends the request: "io", "timeout" or "complete
  // ...". A status alone leaves it open, because a body, a failure or a time-out can still follow,
  // and an empty log counts as not ended.
  bool ended() const {
    for (const auto& l : log)
      if (l.rfind("status", 0) != 0) return true;
    return false;
  }
  // The result has to be asserted, since comparing logs means little while the request is still
  // open.
  bool waitEnded() { return StandInPump::until([this] { return ended(); }); }

  void get(const std::string& url, const std::string& params = "") {
    HttpHelper::get(url, params, io(), status(), timeOut(), complete());
  }
  // Leaving json out means no object at all, which is different from passing an empty
  // Json::object().
  void post(const std::string& url, const std::optional<Json>& json = std::nullopt) {
    HttpHelper::post(url, json, io(), status(), timeOut(), complete());
  }
};

std::string flavourHost() { return rt::kDebugFlavour ? EnumURL::TEST_HOST : EnumURL::RELEASE_HOST; }
std::string otherHost() { return rt::kDebugFlavour ? EnumURL::RELEASE_HOST : EnumURL::TEST_HOST; }

struct Endpoint {
  const char* name;
  // A function pointer rather than a stored string, so the address is formed at each call and
  // getCall can tell endpoints apart by comparing pointers.
  std::string (*address)();
  const char* path;
  bool post;
};

// The last column selects POST or GET. It matters for "/tourment/", which two rows share: the
// leaderboard reads it with GET and the result upload posts to it. A path with a trailing slash is
// where GET callers append their segments.
const Endpoint kEndpoints[] = {
    {"URL_USER_LOG", EnumURL::URL_USER_LOG, "/users/log", true},
    {"URL_NICKNAME_CHECK", EnumURL::URL_NICKNAME_CHECK, "/users/duplicate_name", true},
    {"URL_USER_SIGN_UP", EnumURL::URL_USER_SIGN_UP, "/users/signup/", true},
    {"URL_TOURNAMENT_CONFIG", EnumURL::URL_TOURNAMENT_CONFIG, "/tourment/config/", false},
    {"URL_TOURNAMENT_LEADERBOARD", EnumURL::URL_TOURNAMENT_LEADERBOARD, "/tourment/", false},
    {"URL_TOURNAMENT_REWARD", EnumURL::URL_TOURNAMENT_REWARD, "/tourment/reward/", false},
    {"URL_TOURNAMENT_PLAY", EnumURL::URL_TOURNAMENT_PLAY, "/tourment/play", true},
    {"URL_TOURNAMENT_BATTLE_LOG", EnumURL::URL_TOURNAMENT_BATTLE_LOG, "/tourment/log/", true},
    {"URL_TOURNAMENT_UPLOAD_RESULT", EnumURL::URL_TOURNAMENT_UPLOAD_RESULT, "/tourment/", true},
};

TEST(EnumURLTest, EveryAccessorIsThisFlavoursServerFollowedByItsPath) {
  for (const auto& e : kEndpoints) {
    EXPECT_EQ(e.address(), "http://" + flavourHost() + ":6868" + e.path) << e.name;
    // Guards against an address that names the other flavour's server anywhere in it.
    EXPECT_EQ(e.address().find(otherHost()), std::string::npos) << e.name;
    EXPECT_EQ(e.address(), e.address()) << e.name << " reads the same every time";
  }
}

struct HttpHelperTest : ::testing::Test {
  ManualTime time;
  StandInServer server;
  Caller caller;
  // Runs before every test body, so requests to the addresses EnumURL forms arrive at this server.
  // Each test gets its own fixture, hence its own scripts and request list.
  HttpHelperTest() { server.serveGameServer(); }
};

constexpr const char* kMemberId = "0123456789ABCDEF";

// The address each GET endpoint's caller forms, and the path the server must see.
struct GetCall {
  std::string url;
  std::string params;
  std::string path;
};
// Covers both ways of building a GET: the config call appends its segment to the url and leaves
// params empty, while the other two pass "id/segment" as params. For the leaderboard, "/tourment/"
// with "0123456789ABCDEF/sliver" must arrive as "/tourment/0123456789ABCDEF/sliver". Whatever
// matches neither check is treated as the reward endpoint, so a new GET row in kEndpoints needs
// its own branch here.
GetCall getCall(const Endpoint& e) {
  const std::string base = e.address();
  if (e.address == EnumURL::URL_TOURNAMENT_CONFIG) return {base + Url::encodeSegment("gold"), "", "/tourment/config/gold"};
  if (e.address == EnumURL::URL_TOURNAMENT_LEADERBOARD)
    return {base, Url::encodeSegment(kMemberId) + "/" + Url::encodeSegment("sliver"),
            std::string("/tourment/") + kMemberId + "/sliver"};
  return {base, Url::encodeSegment(kMemberId) + "/" + Url::encodeSegment("17"),
          std::string("/tourment/reward/") + kMemberId + "/17"};
}

TEST_F(HttpHelperTest, EachEndpointReachesThisFlavoursServerAtItsPathWithItsBody) {
  const Json body = {{"uuid", kMemberId}, {"mode", 3}, {"name", "Ann"}};
  for (const auto& e : kEndpoints) {
    // A new caller per endpoint, so each log starts empty and holds one request only.
    Caller c;
    std::string path = e.path;
    if (e.post) {
      server.script("POST", path, StandInReply{200, R"({"result":1})"});
      c.post(e.address(), body);
    } else {
      const GetCall call = getCall(e);
      path = call.path;
      server.script("GET", path, StandInReply{200, R"({"result":1})"});
      c.get(call.url, call.params);
    }
    ASSERT_TRUE(c.waitEnded()) << e.name;
    EXPECT_EQ(c.log, (std::vector<std::string>{"status 200", R"(complete {"result":1})"})) << e.name;
    // The last request belongs to this endpoint because each pass waits for its end before the
    // next one sends.
    const auto seen = server.requests().back();
    EXPECT_EQ(seen.method, e.post ? "POST" : "GET") << e.name;
    EXPECT_EQ(seen.target, path) << e.name;
    EXPECT_EQ(seen.header("Host"), flavourHost() + ":6868") << e.name;
    if (e.post) {
      EXPECT_EQ(seen.header("Content-type"), "application/json") << e.name;
      // Compared as parsed JSON, so key order and spacing in the sent text do not matter.
      EXPECT_EQ(Json::parse(seen.body), body) << e.name;
    } else {
      EXPECT_EQ(seen.body, "") << e.name;
    }
  }
  for (const auto& seen : server.requests()) EXPECT_NE(seen.header("Host"), otherHost() + ":6868");
}

TEST_F(HttpHelperTest, SegmentsFromDataArePercentEncoded) {
  server.script("GET", "/tourment/*", StandInReply{200, "{}"});
  // Only the data is encoded; the slash that joins the two segments stays a real separator. Dots
  // are encoded as well, so ".." inside a name cannot act as a step up in the path.
  caller.get(EnumURL::URL_TOURNAMENT_LEADERBOARD(), Url::encodeSegment("A B/../C?x#") + "/" + Url::encodeSegment("sliver"));
  ASSERT_TRUE(caller.waitEnded());
  EXPECT_EQ(server.requests().back().target, "/tourment/A%20B%2F%2E%2E%2FC%3Fx%23/sliver");
  // The character's three UTF-8 bytes are encoded one by one, while letters, digits, "-", "_" and
  // "~" pass unchanged.
  EXPECT_EQ(Url::encodeSegment("\xE4\xB8\xAD-_~09az"), "%E4%B8%AD-_~09az");
}

TEST_F(HttpHelperTest, APostWithoutAnObjectSendsAnEmptyBodyWithTheHeader) {
  server.script("POST", EnumURL::URL_USER_LOG(), StandInReply{200, "ok"});
  TraceCapture traces;
  caller.post(EnumURL::URL_USER_LOG());
  ASSERT_TRUE(caller.waitEnded());
  const auto seen = server.requests().back();
  EXPECT_EQ(seen.body, "");
  EXPECT_EQ(seen.header("Content-type"), "application/json");
  // Equality with the flavour checks both directions: the text must appear in a debug build and
  // must be absent in a release build.
  EXPECT_EQ(traces.has("params:null"), rt::kDebugFlavour);
}

// GET and POST alike give up 3000 ms after the hand-over, on the scheduler's clock, and say nothing more.
TEST_F(HttpHelperTest, GetAndPostTimeOutAt3000MsAndIgnoreTheLateAnswer) {
  for (const bool post : {false, true}) {
    SCOPED_TRACE(post ? "post" : "get");
    const std::string path = post ? "/tourment/play" : "/tourment/config/gold";
    // The reply is held back for 400 ms of pumping, so it is still outstanding when the manual
    // clock reaches the time-out.
    server.script(post ? "POST" : "GET", path, StandInReply{200, "late", "text/plain", 400});
    Caller slow;
    Caller quick;
    server.script("GET", "/users/quick", StandInReply{200, "quick"});
    const double start = time.now();
    // The server keeps its requests across both passes of the loop, so the wait below counts from
    // here: one slow and one quick request.
    const std::size_t before = server.requests().size();
    if (post) {
      slow.post(EnumURL::baseAddress() + path, Json{{"a", 1}});
    } else {
      slow.get(EnumURL::baseAddress() + path);
    }
    quick.get(EnumURL::baseAddress() + "/users/quick");
    ASSERT_TRUE(quick.waitEnded());
    EXPECT_EQ(quick.log, (std::vector<std::string>{"status 200", "complete quick"}));
    // Both requests must have arrived before the clock moves, so that the time-out hits a request
    // the server is already handling.
    ASSERT_TRUE(StandInPump::until([&] { return server.requests().size() >= before + 2; }));
    // Lands exactly 2999 ms after the start, where nothing may have been reported; the single
    // millisecond that follows reaches 3000.
    time.advance(start + 2999 - time.now());
    EXPECT_TRUE(slow.log.empty());
    time.advance(1);
    EXPECT_EQ(slow.log, (std::vector<std::string>{"timeout"}));
    // Outlasts the 400 ms delay, giving the late answer time to arrive and show that it adds
    // nothing to the log.
    StandInPump::forMs(700);
    EXPECT_EQ(slow.log, (std::vector<std::string>{"timeout"}));
  }
}

// A status that has come is passed on even when the body then stalls past the time-out.
TEST_F(HttpHelperTest, AStatusBeforeAStalledBodyIsPassedOnThenTheTimeOut) {
  StandInReply stall{200, "never"};
  stall.stallMs = 5000;
  server.script("GET", "/tourment/config/gold", stall);
  server.script("POST", "/tourment/play", stall);
  for (const bool post : {false, true}) {
    SCOPED_TRACE(post ? "post" : "get");
    TraceCapture traces;
    Caller c;
    const double start = time.now();
    if (post) {
      c.post(EnumURL::baseAddress() + "/tourment/play", Json{{"a", 1}});
    } else {
      c.get(EnumURL::baseAddress() + "/tourment/config/gold");
    }
    // The status has to be in before the clock jumps; otherwise the time-out could end the request
    // first and the log would lack "status 200".
    ASSERT_TRUE(StandInPump::until([&] { return !c.log.empty(); }));
    EXPECT_EQ(c.log, (std::vector<std::string>{"status 200"}));
    EXPECT_TRUE(traces.has(post ? "resp status :200" : "url get status :200"));
    time.advance(start + 3000 - time.now());
    EXPECT_EQ(c.log, (std::vector<std::string>{"status 200", "timeout"}));
    EXPECT_TRUE(traces.has(post ? "post time out" : "url get time out"));
  }
}

TEST_F(HttpHelperTest, FailuresReachTheIOErrorCallbackAndStatusesArePassedOn) {
  StandInRefusedPort refused;
  server.script("GET", "/users/drop", StandInReply{200, "", "text/plain", 0, true});
  server.script("GET", "/users/err", StandInReply{500, "not json"});
  server.script("POST", "/users/err", StandInReply{500, "not json"});
  struct Case {
    std::string url;
    bool post;
    std::vector<std::string> log;
  };
  // A refused connection reports only "io", as no status ever came. A dropped one has already
  // delivered its 200, so "io" follows the status. A 500 is not treated as a failure: its body
  // arrives through the complete callback, even though it is not JSON.
  const Case cases[] = {
      {refused.url("/users/log"), false, {"io"}},
      {refused.url("/users/log"), true, {"io"}},
      {EnumURL::baseAddress() + "/users/drop", false, {"status 200", "io"}},
      {EnumURL::baseAddress() + "/users/err", false, {"status 500", "complete not json"}},
      {EnumURL::baseAddress() + "/users/err", true, {"status 500", "complete not json"}},
  };
  for (const auto& c : cases) {
    Caller one;
    if (c.post) {
      one.post(c.url, Json::object());
    } else {
      one.get(c.url);
    }
    ASSERT_TRUE(one.waitEnded()) << c.url;
    // waitEnded returns at the first ending entry, so a little more pumping lets a wrongly sent
    // second callback show up in the log.
    StandInPump::forMs(20);
    EXPECT_EQ(one.log, c.log) << c.url << (c.post ? " post" : " get");
  }
}

TEST_F(HttpHelperTest, ARequestWithoutCallbacksStillGoesOutAndItsOutcomeIsTraced) {
  server.script("GET", "/users/x", StandInReply{200, "hello"});
  server.script("POST", "/users/log", StandInReply{200, "fine"});
  TraceCapture traces;
  HttpHelper::get(EnumURL::baseAddress() + "/users/x");
  HttpHelper::post(EnumURL::URL_USER_LOG(), Json{{"secret", "body"}});
  // With no callbacks there is no log to wait on, so the traces signal the end. Both texts are
  // awaited because either request may finish first, and these prefixes are written in both
  // flavours.
  ASSERT_TRUE(StandInPump::until([&] { return traces.has("get url complete data:") && traces.has("resp succes :"); }));
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_TRUE(traces.has("get url " + EnumURL::baseAddress() + "/users/x"));
  EXPECT_TRUE(traces.has("url get status :200"));
  // Bodies appear in the debug flavour's traces only.
  EXPECT_EQ(traces.has("get url complete data:hello"), rt::kDebugFlavour);
  EXPECT_EQ(traces.has("resp succes :fine"), rt::kDebugFlavour);
  EXPECT_EQ(traces.has("secret"), rt::kDebugFlavour);
}

TEST_F(HttpHelperTest, ReleaseTracesCarryNoMemberIdAndDebugTracesDo) {
  server.script("GET", "/tourment/*", StandInReply{200, "{}"});
  TraceCapture traces;
  caller.get(EnumURL::URL_TOURNAMENT_LEADERBOARD(), std::string(kMemberId) + "/gold");
  ASSERT_TRUE(caller.waitEnded());
  EXPECT_EQ(traces.has(kMemberId), rt::kDebugFlavour);
}

TEST_F(HttpHelperTest, ARequestTheClientRefusesEndsWithAnIOErrorLater) {
  TraceCapture traces;
  // Nine million characters make the client refuse the request at once. The refusal is traced
  // inside the call, but the callback is held back, so a caller never hears from its request
  // before get has returned.
  caller.get(EnumURL::baseAddress() + "/users/", std::string(9'000'000, 'a'));
  EXPECT_TRUE(caller.log.empty()) << "never inside the call";
  EXPECT_TRUE(traces.has("Unable to load get URL "));
  // Moves no time, yet lets work that is already due run, which delivers the deferred "io".
  time.advance(0);
  EXPECT_EQ(caller.log, (std::vector<std::string>{"io"}));
  EXPECT_TRUE(traces.has("url get IOError"));

  Caller posted;
  // Here the url itself is oversized, and only the error callback is passed.
  HttpHelper::post(EnumURL::baseAddress() + "/" + std::string(9'000'000, 'b'), std::nullopt, posted.io());
  EXPECT_TRUE(traces.has("Unable to load post URL "));
  time.advance(0);
  EXPECT_EQ(posted.log, (std::vector<std::string>{"io"}));
  // Goes well past the 3000 ms limit to show that the refused request does not report a second
  // error.
  time.advance(5000);
  EXPECT_EQ(posted.log, (std::vector<std::string>{"io"}));
}

// The request still ends (its completion is traced) but the discarded caller is never called, which
// the sanitizer build would catch.
TEST_F(HttpHelperTest, NoCallbackReachesACallerThatIsGone) {
  server.script("GET", "/users/x", StandInReply{200, "hello", "text/plain", 30});
  auto gone = std::make_unique<Caller>();
  gone->get(EnumURL::baseAddress() + "/users/x");
  // Destroys the caller while the delayed reply is still outstanding. Its callbacks were created
  // with the caller as owner, which is how they can be dropped along with it.
  gone.reset();
  TraceCapture traces;
  // Waiting for the completion trace proves that the request ran to its end, the point where a
  // callback would otherwise have been made.
  ASSERT_TRUE(StandInPump::until([&] { return traces.has("get url complete data:"); }));
}

}  // namespace
