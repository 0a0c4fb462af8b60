/*
 * Exercises the ad layer without a device: the notice list that carries ad events to their
 * listeners, and the desktop clients that answer when no real one is installed. Handlers are tied
 * to an owner, and the notice tests follow what happens when that owner is removed, destroyed or
 * replaced at the same address. The installed client is shared by the whole program, so the client
 * tests install null first to get the desktop one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "runtime/ads/AdNotice.h"
#include "runtime/ads/IncentivizedVideoClient.h"
#include "runtime/ads/RewardedVideoClient.h"
#include "runtime/ads/RewardedVideoDouble.h"
#include "runtime/event/Owner.h"
#include "support/TraceCapture.h"

namespace {

// The second handler records ten times the value, so the list shows which method ran and in what
// order.
struct Listener : rt::Owner {
  std::vector<int> heard;
  void first(int v) { heard.push_back(v); }
  void second(int v) { heard.push_back(10 * v); }
};

TEST(AdNoticeTest, HandlersAreAddedOnceRemovedByIdentityAndSkippedOnceTheirOwnerIsGone) {
  rt::AdNotice<int> notice;
  Listener a;
  auto b = std::make_unique<Listener>();
  notice.add(rt::Handler<int>(&a, &Listener::first));
  notice.add(rt::Handler<int>(&a, &Listener::first));
  notice.add(rt::Handler<int>(&a, &Listener::second));
  notice.add(rt::Handler<int>(b.get(), &Listener::first));
  // Four adds leave three handlers: the repeated one is not stored again, while another method or
  // another owner counts as different.
  EXPECT_EQ(notice.size(), 3u);

  notice.raise(1);
  EXPECT_EQ(a.heard, (std::vector<int>{1, 10}));
  EXPECT_EQ(b->heard, (std::vector<int>{1}));

  notice.remove(rt::Handler<int>(&a, &Listener::second));
  // The owner goes without removing its handler, and the next raise must not call into it.
  b.reset();
  notice.raise(2);
  EXPECT_EQ(a.heard, (std::vector<int>{1, 10, 2}));

  notice.removeAll(a);
  notice.raise(3);
  EXPECT_EQ(a.heard, (std::vector<int>{1, 10, 2}));
}

TEST(AdNoticeTest, AListenerMadeWhereADestroyedOneStoodIsHeard) {
  rt::AdNotice<int> notice;
  // Both listeners are built in this one buffer, so they have the same address.
  alignas(Listener) unsigned char room[sizeof(Listener)];
  auto* gone = new (room) Listener;
  notice.add(rt::Handler<int>(gone, &Listener::first));
  gone->~Listener();
  auto* next = new (room) Listener;
  // Same address and same method as the first handler. Judged by these alone it would pass for a
  // duplicate and be dropped, leaving the new listener unheard.
  notice.add(rt::Handler<int>(next, &Listener::first));
  notice.raise(4);
  EXPECT_EQ(next->heard, (std::vector<int>{4}));
  next->~Listener();
}

TEST(AdClientsTest, OffADeviceTheRewardedClientTakesLoadsButNeverHasAVideo) {
  rt::RewardedVideoClient::install(nullptr);
  auto client = rt::RewardedVideoClient::current();
  TraceCapture traces;
  EXPECT_TRUE(client->isSupported());
  client->loadRewardedVideo("unit");
  EXPECT_FALSE(client->isRewardedVideoReady());
  // Showing with no video ready must be harmless and leave only a trace.
  client->showRewardedVideo();
  EXPECT_TRUE(traces.has("no ad network"));
}

TEST(AdClientsTest, OffADeviceTheIncentivizedClientHasNoAd) {
  rt::IncentivizedVideoClient::installFactory(nullptr);
  auto client = rt::IncentivizedVideoClient::create({"com.example"});
  ASSERT_NE(client, nullptr);
  bool started = false;
  rt::Owner owner;
  // The lambda writes to a local flag, which would reveal a start event if playAd raised one.
  client->m_adStarted.add(rt::Handler<>(&owner, "started", [&] { started = true; }));
  TraceCapture traces;
  EXPECT_FALSE(client->isAdAvailable());
  client->playAd({true});
  EXPECT_FALSE(started);
  EXPECT_TRUE(traces.has("nothing to play"));
}

TEST(AdClientsTest, AnInstalledClientServesUntilNoneRestoresTheDesktopOne) {
  auto onDevice = std::make_shared<rt::RewardedVideoDouble>();
  rt::RewardedVideoClient::install(onDevice);
  EXPECT_EQ(rt::RewardedVideoClient::current(), onDevice);
  rt::RewardedVideoClient::install(nullptr);
  EXPECT_NE(rt::RewardedVideoClient::current(), onDevice);
  // Installing null brings back a working client, so callers of current() still get an object.
  EXPECT_NE(rt::RewardedVideoClient::current(), nullptr);
}

}  // namespace
