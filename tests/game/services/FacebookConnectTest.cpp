/*
 * Checks the social log-in wrapper against a double of the platform's client: what init hands
 * over, and what a log-in announces or traces. The double's answer travels back through its
 * notices to the wrapper, which raises its own event, and a listener stores the user id from it.
 * Success is read from that list and failure from the captured trace lines.
 */
#include "orvenda/util/FacebookConnect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "event/KyBasicEvent.h"
#include "runtime/social/SocialLoginDouble.h"
#include "support/TraceCapture.h"

namespace {

// Hears the log-in notices on the wrapper, each as the user id it carries.
struct LoginEar : rt::Owner {
  explicit LoginEar(FacebookConnect& on) {
    on.addEventListener(FacebookConnect::EVENT_LOGIN_SUCCESS, rt::Handler<rt::Event&>(this, &LoginEar::onEvent));
  }
  // Either lookup can give null, for another event class or an argument that is not text. Both end
  // as "(no user)", so a wrong payload shows up in the comparison.
  void onEvent(rt::Event& e) {
    const auto* event = dynamic_cast<KyBasicEvent*>(&e);
    const auto* user = event ? std::get_if<std::string>(&event->m_eventArgs) : nullptr;
    heard.push_back(user ? *user : "(no user)");
  }
  std::vector<std::string> heard;
};

// The listener is built from the wrapper reference, so that member has to stay declared before it.
struct FacebookConnectTest : ::testing::Test {
  std::shared_ptr<rt::SocialLoginDouble> client = std::make_shared<rt::SocialLoginDouble>();
  FacebookConnect& facebook = FacebookConnect::instance();
  LoginEar events{facebook};
  TraceCapture traces;

  FacebookConnectTest() { rt::SocialLoginClient::install(client); }
  ~FacebookConnectTest() override { rt::SocialLoginClient::install(nullptr); }
};

TEST_F(FacebookConnectTest, OnADeviceALogInIsAnnouncedWithTheUserAndNeverTraced) {
  facebook.init("social-app-1");
  EXPECT_EQ(client->m_appId, "social-app-1");
  EXPECT_FALSE(facebook.isLoggedIn());
  facebook.login();
  EXPECT_EQ(client->m_logIns, 1);
  EXPECT_EQ(events.heard, std::vector<std::string>{"10001"});
  EXPECT_TRUE(facebook.isLoggedIn());
  // The user id travels in the event and must stay out of the trace.
  EXPECT_FALSE(traces.has("10001"));

  // A second start listens once, not twice.
  facebook.init("social-app-1");
  facebook.login();
  // One notice for each of the two log-ins. A doubled registration would make it three.
  EXPECT_EQ(events.heard.size(), 2u);
}

TEST_F(FacebookConnectTest, ACancelledOrRefusedLogInIsTracedAndNotReported) {
  struct Case {
    rt::SocialLoginDouble::Answer answer;
    const char* trace;
  };
  // Both answers leave the user logged out and differ in the trace alone.
  const std::vector<Case> cases{{rt::SocialLoginDouble::Answer::Cancel, "social login: not logged in (cancelled)"},
                                {rt::SocialLoginDouble::Answer::Refuse, "refused: unknown application"}};
  facebook.init("social-app-1");
  for (const auto& c : cases) {
    client->m_answer = c.answer;
    facebook.login();
    EXPECT_TRUE(traces.has(c.trace)) << c.trace;
  }
  EXPECT_TRUE(events.heard.empty());
  EXPECT_FALSE(facebook.isLoggedIn());
}

TEST_F(FacebookConnectTest, AClientWithoutSupportIsHandedNothingAndNeverHeard) {
  client->m_supported = false;
  facebook.init("social-app-1");
  EXPECT_TRUE(client->m_appId.empty());
  // The wrapper did not even register for the client's answers, which is why the log-in below
  // reaches the client yet announces nothing.
  EXPECT_EQ(client->m_loggedIn.size() + client->m_loginFailed.size(), 0u);
  EXPECT_TRUE(traces.has("does not support this device"));
  // Called anyway, a log-in still reaches the client.
  facebook.login();
  EXPECT_EQ(client->m_logIns, 1);
  EXPECT_TRUE(events.heard.empty());
}

TEST_F(FacebookConnectTest, OffADeviceNothingLogsIn) {
  // Replaces the fixture's double with no client at all.
  rt::SocialLoginClient::install(nullptr);
  facebook.init("social-app-1");
  facebook.login();
  EXPECT_TRUE(traces.has("not on a device"));
  EXPECT_FALSE(facebook.isLoggedIn());
  EXPECT_TRUE(events.heard.empty());
}

TEST_F(FacebookConnectTest, ClientErrorsAreCaughtAndTraced) {
  // Makes set-up and log-in both throw. Each is caught on its own, under its own prefix, so a
  // failed set-up does not keep the log-in from being tried.
  client->m_throw = true;
  facebook.init("social-app-1");
  EXPECT_TRUE(traces.has("social login set-up failed: social login: client broke"));
  facebook.login();
  EXPECT_TRUE(traces.has("social login failed: social login: client broke"));
  EXPECT_TRUE(events.heard.empty());
}

}  // namespace
