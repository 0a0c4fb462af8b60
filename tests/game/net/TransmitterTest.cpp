#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/lib/net/Transmitter.h"
#include "orvenda/util/EventManager.h"
#include "runtime/event/Owner.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"
#include "support/TraceCapture.h"

namespace {

// What reached the bus under the four keys.
struct Heard {
  std::string type;
  int protocol;
  std::optional<std::string> data;
  int result;
  // Equality over all the members lets whole lists be compared, so an extra, missing or misplaced
  // event fails a case.
  bool operator==(const Heard&) const = default;
};
// GoogleTest prints through this when a comparison fails; an absent body shows as (none), unlike
// an empty one.
std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << h.type << " #" << h.protocol << " " << h.data.value_or("(none)") << " result " << h.result;
}

struct Listener : rt::Owner {
  std::vector<Heard> heard;
  // Runs inside the event's dispatch, so a case can send the next request from within an outcome.
  std::function<void(const NetEvent&)> then;
  Listener() {
    for (const char* key : {NetEvent::STATE_COMPLETE, NetEvent::STATE_FAIL, NetEvent::STATE_IO_ERROR, NetEvent::STATE_TIMEOUT})
      EventManager::instance().register_(key, EventManager::Handler(this, key, [this](rt::Event& e) {
                                           // The cast is unchecked: it relies on nothing but
                                           // NetEvents being dispatched under these four keys.
                                           const auto& n = static_cast<NetEvent&>(e);
                                           heard.push_back({n.type(), n.protocol, n.data(), n.result});
                                           // Called last, so heard already holds this event if the
                                           // callback looks at it or starts another request.
                                           if (then) then(n);
                                         }));
  }
};

// Empties the bus before the test's listener registers and after the test.
struct EmptyBus {
  EmptyBus() { EventManager::instance().destroy(); }
  ~EmptyBus() { EventManager::instance().destroy(); }
};

struct TransmitterTest : ::testing::Test {
  // Members are built from the top down and destroyed in reverse. This one must stay above bus, or
  // its constructor would wipe the listener's registrations; transmitter comes last so that it
  // goes first, while the clock, server and listener still exist.
  EmptyBus emptyBus;
  ManualTime time;
  StandInServer promotion;
  Listener bus;
  Transmitter transmitter{5000};

  // Waits for at least n events, not exactly n; to rule out extras, a case pumps on and then
  // compares the list.
  bool waitHeard(std::size_t n = 1) {
    return StandInPump::until([&] { return bus.heard.size() >= n; });
  }
};

// The events carry the body as it came and result 0: a listener reads the result from its own record.
TEST_F(TransmitterTest, AnAnswerCompletesWithStatus200AndFailsWithAnyOther) {
  struct Case {
    StandInReply reply;
    Heard heard;
  };
  // The status alone decides between complete and fail: "<html>" with 200 completes, and valid
  // JSON with 500 fails. The 404 row carries an empty body, while the last row, which ends in an
  // I/O error, carries none.
  const Case cases[] = {
      {StandInReply{200, R"({"result":1,"other":2})"}, {NetEvent::STATE_COMPLETE, 7, R"({"result":1,"other":2})", 0}},
      {StandInReply{200, R"({"result":"3"})"}, {NetEvent::STATE_COMPLETE, 7, R"({"result":"3"})", 0}},
      {StandInReply{200, "<html>"}, {NetEvent::STATE_COMPLETE, 7, "<html>", 0}},
      {StandInReply{500, R"({"result":1})"}, {NetEvent::STATE_FAIL, 7, R"({"result":1})", 0}},
      {StandInReply{404, ""}, {NetEvent::STATE_FAIL, 7, "", 0}},
      {StandInReply{200, "", "text/plain", 0, true}, {NetEvent::STATE_IO_ERROR, 7, std::nullopt, 0}},
  };
  // One transmitter serves all the rows, so every row also relies on the previous outcome having
  // freed it.
  for (const auto& c : cases) {
    promotion.script("POST", "/ad/", c.reply);
    bus.heard.clear();
    transmitter.post(7, promotion.url("/ad/"), R"({"device":1})");
    EXPECT_TRUE(transmitter.busy());
    ASSERT_TRUE(waitHeard()) << c.heard;
    // Pumping a little longer gives a second event for the same request the chance to show up.
    StandInPump::forMs(20);
    EXPECT_EQ(bus.heard, std::vector<Heard>{c.heard});
    EXPECT_FALSE(transmitter.busy());
    const auto seen = promotion.requests().back();
    EXPECT_EQ(seen.body, R"({"device":1})");
    EXPECT_EQ(seen.header("Content-type"), "application/json");
  }
}

TEST_F(TransmitterTest, ARefusedConnectionRaisesAnIOError) {
  StandInRefusedPort refused;
  transmitter.get(3, refused.url("/ad"));
  ASSERT_TRUE(waitHeard());
  EXPECT_EQ(bus.heard, (std::vector<Heard>{{NetEvent::STATE_IO_ERROR, 3, std::nullopt, 0}}));
  EXPECT_FALSE(transmitter.busy());
}

TEST_F(TransmitterTest, TheTimeOutGivenAtConstructionRaisesNetEventTimeoutAndALateAnswerIsIgnored) {
  promotion.script("POST", "/ad/", StandInReply{200, R"({"result":1})", "application/json", 300});
  const double start = time.now();
  transmitter.post(9, promotion.url("/ad/"), "{}");
  // The request must have reached the server first, so that the time-out cuts off an exchange
  // really under way.
  ASSERT_TRUE(StandInPump::until([&] { return !promotion.requests().empty(); }));
  // Lands exactly 4999 after the start however far the clock has moved: had it gone 10, this would
  // advance 4989. The next step of 1 then reaches 5000.
  time.advance(start + 4999 - time.now());
  EXPECT_TRUE(bus.heard.empty());
  EXPECT_TRUE(transmitter.busy());
  time.advance(1);
  EXPECT_EQ(bus.heard, (std::vector<Heard>{{NetEvent::STATE_TIMEOUT, 9, std::nullopt, 0}}));
  EXPECT_FALSE(transmitter.busy());
  // Pumps well past the 300 delay of the scripted answer, so the late answer has had time to
  // arrive.
  StandInPump::forMs(600);
  EXPECT_EQ(bus.heard.size(), 1u);
}

// The transmitter is free when its outcome goes out, so a listener may send again at once; that
// request has its own full time-out.
TEST_F(TransmitterTest, ARequestStartedByAnOutcomeHandlerTimesOutInTurn) {
  // The delay is far longer than both time-outs together, so no answer can get in first.
  promotion.script("GET", "/ad", StandInReply{200, "", "text/plain", 20000});
  bus.then = [this](const NetEvent& e) {
    // Without the check on the protocol, request 2's own time-out would send yet another request.
    if (e.protocol == 1) transmitter.get(2, promotion.url("/ad"));
  };
  transmitter.get(1, promotion.url("/ad"));
  time.advance(5000);
  ASSERT_EQ(bus.heard.size(), 1u);
  EXPECT_TRUE(transmitter.busy());
  // Request 2 starts at 5000, inside the handler, so it is due at 10000; at 9999 nothing more may
  // be heard.
  time.advance(4999);
  EXPECT_EQ(bus.heard.size(), 1u);
  time.advance(1);
  ASSERT_EQ(bus.heard.size(), 2u);
  EXPECT_EQ(bus.heard[1], (Heard{NetEvent::STATE_TIMEOUT, 2, std::nullopt, 0}));
}

TEST_F(TransmitterTest, ASecondRequestWhileBusySendsAndRaisesNothing) {
  // The delay keeps request 1 under way while the other two are tried.
  promotion.script("GET", "/ad", StandInReply{200, "one", "text/plain", 50});
  transmitter.get(1, promotion.url("/ad"));
  transmitter.get(2, promotion.url("/ad"));
  transmitter.post(3, promotion.url("/ad"), "{}");
  ASSERT_TRUE(waitHeard());
  StandInPump::forMs(150);
  EXPECT_EQ(bus.heard, (std::vector<Heard>{{NetEvent::STATE_COMPLETE, 1, "one", 0}}));
  EXPECT_EQ(promotion.requests().size(), 1u);
}

TEST_F(TransmitterTest, ParametersAreJoinedWithSlashesEachEncoded) {
  promotion.script("GET", "/ad*", StandInReply{200, "{}"});
  struct Case {
    std::vector<std::string> params;
    std::string target;
  };
  // A slash inside a parameter becomes %2F, so "1/2" stays one path segment. An empty list adds no
  // trailing slash.
  const Case cases[] = {
      {{"a", "b"}, "/ad/a/b"},
      {{}, "/ad"},
      {{"x y", "1/2"}, "/ad/x%20y/1%2F2"},
  };
  for (const auto& c : cases) {
    bus.heard.clear();
    transmitter.get(1, promotion.url("/ad"), c.params);
    ASSERT_TRUE(waitHeard()) << c.target;
    EXPECT_EQ(promotion.requests().back().target, c.target);
  }
}

TEST_F(TransmitterTest, AFailedHandOverRaisesAnIOErrorLaterAndFreesTheTransmitter) {
  TraceCapture traces;
  // The enormous URL makes the hand-over fail inside post itself: the trace is there on return,
  // but the event is not.
  transmitter.post(4, promotion.url("/" + std::string(9'000'000, 'a')), "{}");
  EXPECT_TRUE(traces.has("Unable to load get URL "));
  EXPECT_TRUE(bus.heard.empty());
  // Advancing by 0 runs what is already due. The error is raised from there, so a listener is not
  // called while post is still running.
  time.advance(0);
  EXPECT_EQ(bus.heard, (std::vector<Heard>{{NetEvent::STATE_IO_ERROR, 4, std::nullopt, 0}}));
  EXPECT_FALSE(transmitter.busy());
  // Goes past the 5000 time-out to show that the failed request left no timer behind that would
  // raise a second event.
  time.advance(10000);
  EXPECT_EQ(bus.heard.size(), 1u);
}

TEST_F(TransmitterTest, RestoreOrDestructionEndsARequestWithoutAnOutcome) {
  promotion.script("GET", "/ad", StandInReply{200, "x", "text/plain", 30});
  transmitter.get(1, promotion.url("/ad"));
  transmitter.restore();
  EXPECT_FALSE(transmitter.busy());
  auto brief = std::make_unique<Transmitter>(5000);
  brief->get(2, promotion.url("/ad"));
  brief.reset();
  // Pumping outlasts the answers' delay of 30 and the advance below outlasts the time-out, so both
  // ways of raising an event are ruled out.
  StandInPump::forMs(150);
  time.advance(10000);
  EXPECT_TRUE(bus.heard.empty());
}

}  // namespace
