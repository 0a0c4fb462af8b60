/*
 * Checks how an event travels: from the target up through its ancestors, through listener changes
 * made while a dispatch runs, and past listeners whose owner is gone. Several tests register
 * handlers from Listeners::make, dispatch an event and compare the log of tags with the expected
 * order. Handlers are matched by owner and tag, so a second make call with the same tag can remove
 * the first handler or count as its duplicate. Service is a dispatcher without a tree; the tests
 * about ancestors nest containers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/event/EventDispatcher.h"

namespace {

using Log = std::vector<std::string>;
using H = rt::Handler<rt::Event&>;

// Listeners told apart by tag; each writes its tag when called and then runs its action, if any.
struct Listeners : rt::Owner {
  Log log;
  std::map<std::string, std::function<void()>> actions;
  // The action is looked up when the listener runs, not when it is made, so a test may set or
  // erase it after registering.
  H make(const std::string& tag) {
    return H(this, tag, [this, tag](rt::Event&) {
      log.push_back(tag);
      if (auto it = actions.find(tag); it != actions.end()) {
        const auto action = it->second;  // the action may erase itself
        action();
      }
    });
  }
};

struct Service : rt::EventDispatcher {};

TEST(EventDispatcher, BubblesFromTargetToRootInRegistrationOrder) {
  auto root = std::make_shared<rt::Container>();
  auto mid = root->addChild(std::make_shared<rt::Container>());
  auto leaf = mid->addChild(std::make_shared<rt::Container>());
  Listeners l;
  std::vector<std::pair<rt::EventDispatcher*, rt::EventPhase>> seen;
  const auto on = [&](rt::EventDispatcher& d, const std::string& tag) {
    d.addEventListener("ping", H(&l, tag, [&, tag](rt::Event& e) {
                         l.log.push_back(tag);
                         EXPECT_EQ(e.target(), leaf.get());
                         seen.emplace_back(e.currentTarget(), e.phase());
                       }));
  };
  // Root registers first but is expected last: between nodes the tree decides, and registration
  // order counts only within one node, as for leaf1 and leaf2.
  on(*root, "root");
  on(*leaf, "leaf1");
  on(*mid, "mid");
  on(*leaf, "leaf2");

  // The second argument makes the event bubble; without it, as for plain below, only the target's
  // own listeners run.
  rt::Event bubbling("ping", true);
  leaf->dispatchEvent(bubbling);
  EXPECT_EQ(l.log, (Log{"leaf1", "leaf2", "mid", "root"}));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], std::make_pair(static_cast<rt::EventDispatcher*>(leaf.get()), rt::EventPhase::AtTarget));
  EXPECT_EQ(seen[2], std::make_pair(static_cast<rt::EventDispatcher*>(mid.get()), rt::EventPhase::Bubbling));
  EXPECT_EQ(bubbling.phase(), rt::EventPhase::None);

  l.log.clear();
  rt::Event plain("ping");
  leaf->dispatchEvent(plain);
  EXPECT_EQ(l.log, (Log{"leaf1", "leaf2"}));
}

// A, B and C listen in that order; during the first dispatch A's action runs. Two dispatches follow.
struct ChangeCase {
  const char* name;
  std::function<void(rt::EventDispatcher&, Listeners&)> actionOfA;
  Log first;
  Log second;
};

TEST(EventDispatcher, ChangesDuringADispatchFollowTheSnapshotRule) {
  const std::vector<ChangeCase> cases = {
      {"A removes itself", [](auto& d, auto& l) { d.removeEventListener("e", l.make("A")); }, {"A", "B", "C"},
       {"B", "C"}},
      {"A removes C before its turn", [](auto& d, auto& l) { d.removeEventListener("e", l.make("C")); },
       {"A", "B"}, {"A", "B"}},
      {"A removes B and adds it again: B waits for the next dispatch, now last",
       [](auto& d, auto& l) {
         // The new registration is not in the list the running dispatch works from, and the old
         // one is gone, so B stays silent this time. It rejoins at the end: A, C now, then A, C,
         // B.
         d.removeEventListener("e", l.make("B"));
         d.addEventListener("e", l.make("B"));
       },
       {"A", "C"}, {"A", "C", "B"}},
      {"A adds D", [](auto& d, auto& l) { d.addEventListener("e", l.make("D")); }, {"A", "B", "C"},
       {"A", "B", "C", "D"}},
      {"A adds C again", [](auto& d, auto& l) { d.addEventListener("e", l.make("C")); }, {"A", "B", "C"},
       {"A", "B", "C"}},
      {"A dispatches again: the inner dispatch runs whole first",
       [](auto& d, auto& l) {
         l.actions.erase("A");
         rt::Event inner("e");
         // The outer A is logged, the inner event logs A, B, C, and then the outer one goes on
         // with B and C, giving six entries.
         d.dispatchEvent(inner);
       },
       {"A", "A", "B", "C", "B", "C"}, {"A", "B", "C"}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Service d;
    Listeners l;
    for (const char* tag : {"A", "B", "C"}) d.addEventListener("e", l.make(tag));
    l.actions["A"] = [&] {
      // With the entry gone, a nested dispatch and the second one only log A instead of making the
      // change again.
      l.actions.erase("A");
      c.actionOfA(d, l);
    };
    rt::Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(l.log, c.first);
    l.log.clear();
    d.dispatchEvent(e);
    EXPECT_EQ(l.log, c.second);
  }
}

TEST(EventDispatcher, SameHandlerTwiceIsOneRegistrationAndRemovalFindsIt) {
  Service d;
  Listeners l;
  d.addEventListener("e", l.make("A"));
  d.addEventListener("e", l.make("A"));
  // Registrations are kept per event type, so the same handler counts once more here and survives
  // the removal from "e".
  d.addEventListener("other", l.make("A"));
  rt::Event e("e");
  d.dispatchEvent(e);
  EXPECT_EQ(l.log, (Log{"A"}));
  d.removeEventListener("e", l.make("A"));
  EXPECT_FALSE(d.hasEventListener("e"));
  EXPECT_TRUE(d.hasEventListener("other"));
  d.dispatchEvent(e);
  EXPECT_EQ(l.log, (Log{"A"}));
  d.addEventListener("e", H());  // none is ignored
  EXPECT_FALSE(d.hasEventListener("e"));
}

TEST(EventDispatcher, ListenerOfADestroyedOrRevokedOwnerNeverRuns) {
  Service d;
  int calls = 0;
  auto gone = std::make_unique<rt::Owner>();
  rt::Owner revoked;
  d.addEventListener("e", H(gone.get(), "x", [&](rt::Event&) { ++calls; }));
  d.addEventListener("e", H(&revoked, "x", [&](rt::Event&) { ++calls; }));
  gone.reset();
  revoked.revokeRegistrations();
  EXPECT_FALSE(d.hasEventListener("e"));
  rt::Event e("e");
  d.dispatchEvent(e);
  EXPECT_EQ(calls, 0);

  // An owner destroyed by an earlier listener of the same dispatch is skipped too.
  auto victim = std::make_unique<rt::Owner>();
  rt::Owner killer;
  d.addEventListener("e", H(&killer, "k", [&](rt::Event&) { victim.reset(); }));
  d.addEventListener("e", H(victim.get(), "v", [&](rt::Event&) { ++calls; }));
  d.dispatchEvent(e);
  EXPECT_EQ(calls, 0);
}

TEST(EventDispatcher, AncestorListsAreTakenWhenTheEventReachesThem) {
  auto root = std::make_shared<rt::Container>();
  auto leaf = root->addChild(std::make_shared<rt::Container>());
  Listeners l;
  l.actions["leaf"] = [&] {
    // The root's list has not been taken yet while the leaf's listener runs, so both changes count
    // in this same dispatch. On the node being served, an added listener would have to wait.
    root->addEventListener("e", l.make("added"));
    root->removeEventListener("e", l.make("removed"));
  };
  leaf->addEventListener("e", l.make("leaf"));
  root->addEventListener("e", l.make("removed"));
  rt::Event e("e", true);
  leaf->dispatchEvent(e);
  EXPECT_EQ(l.log, (Log{"leaf", "added"}));
}

TEST(EventDispatcher, PathStaysAliveWhenAListenerDiscardsIt) {
  auto root = std::make_shared<rt::Container>();
  auto mid = root->addChild(std::make_shared<rt::Container>());
  // Only weak references are kept to the leaf, so the tree alone owns it and the test can see when
  // it goes.
  std::weak_ptr<rt::Container> leafAlive = mid->addChild(std::make_shared<rt::Container>());
  std::weak_ptr<rt::Container> midAlive = mid;
  Listeners l;
  // The target's listener tears down the whole branch it is on, as a section host does.
  l.actions["leaf"] = [&] {
    root->removeChildren();
    // The test's own reference must go too, or mid would outlive the teardown and prove nothing
    // about the dispatch.
    mid.reset();
  };
  leafAlive.lock()->addEventListener("e", l.make("leaf"));
  midAlive.lock()->addEventListener("e", l.make("mid"));
  root->addEventListener("e", l.make("root"));
  rt::Event e("e", true);
  leafAlive.lock()->dispatchEvent(e);
  // The path was fixed when the dispatch began; the branch went when it returned.
  EXPECT_EQ(l.log, (Log{"leaf", "mid", "root"}));
  EXPECT_TRUE(leafAlive.expired());
  EXPECT_TRUE(midAlive.expired());
}

TEST(EventDispatcher, OnlyACancelableEventTakesPreventDefault) {
  Service d;
  rt::Owner o;
  d.addEventListener("e", H(&o, "p", [](rt::Event& e) { e.preventDefault(); }));
  rt::Event cancelable("e", false, true);
  // A false result means a listener prevented the default. The plain event lacks the cancelable
  // flag, so the same preventDefault call leaves its result true.
  EXPECT_FALSE(d.dispatchEvent(cancelable));
  rt::Event plain("e");
  EXPECT_TRUE(d.dispatchEvent(plain));
}

}  // namespace
