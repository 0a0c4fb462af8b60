/*
 * Checks which social login client the process uses: the unsupported default, or one put in place
 * with install. That choice is shared by the whole process, so both tests end with the default
 * back in use.
 */
#include "runtime/social/SocialLoginClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/event/Owner.h"
#include "runtime/social/SocialLoginDouble.h"
#include "support/TraceCapture.h"

namespace {

struct Listener : rt::Owner {
  std::vector<std::string> heard;
  // Success and failure both land here, so an empty list rules out either notice.
  void onNotice(std::string what) { heard.push_back(std::move(what)); }
};

TEST(SocialLoginClientTest, OffADeviceTheClientIsUnsupportedAndNeverLogsAnyoneIn) {
  // Installing null selects the default client, whatever an earlier test left behind.
  rt::SocialLoginClient::install(nullptr);
  auto client = rt::SocialLoginClient::current();
  ASSERT_NE(client, nullptr);
  Listener listener;
  client->m_loggedIn.add(rt::Handler<std::string>(&listener, &Listener::onNotice));
  client->m_loginFailed.add(rt::Handler<std::string>(&listener, &Listener::onNotice));
  // The capture must exist before logIn, whose trace is checked below.
  TraceCapture traces;
  EXPECT_FALSE(client->isSupported());
  client->setAppId("social-app-1");
  client->logIn();
  EXPECT_TRUE(traces.has("not on a device"));
  EXPECT_FALSE(client->isLoggedIn());
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(rt::SocialLoginClient::current(), client);  // one client for the process
}

TEST(SocialLoginClientTest, AnInstalledClientIsTheOneInUseUntilTakenOut) {
  auto installed = std::make_shared<rt::SocialLoginDouble>();
  rt::SocialLoginClient::install(installed);
  EXPECT_EQ(rt::SocialLoginClient::current(), installed);
  rt::SocialLoginClient::install(nullptr);
  EXPECT_NE(rt::SocialLoginClient::current(), installed);
  EXPECT_FALSE(rt::SocialLoginClient::current()->isSupported());
}

}  // namespace
