/*
 * Checks when two handlers are equal, when a call is refused, and how addHandlerOnce treats
 * duplicates. Calling a handler returns whether it ran, so a false result here stands for an owner
 * that is gone or revoked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "runtime/event/Handler.h"

namespace {

struct Counter : rt::Owner {
  int hits = 0;
  void bump(int n) { hits += n; }
  void other(int) {}
};

TEST(Handler, IdentityIsOwnerAndOperation) {
  Counter a, b;
  using H = rt::Handler<int>;
  EXPECT_EQ(H(&a, &Counter::bump), H(&a, &Counter::bump));
  EXPECT_FALSE(H(&a, &Counter::bump) == H(&b, &Counter::bump));
  EXPECT_FALSE(H(&a, &Counter::bump) == H(&a, &Counter::other));
  // The two lambdas have different types; the shared owner and tag make the handlers equal.
  EXPECT_EQ(H(&a, "t", [](int) {}), H(&a, "t", [](int) {}));
  EXPECT_FALSE(H(&a, "t", [](int) {}) == H(&a, "u", [](int) {}));
  EXPECT_FALSE(static_cast<bool>(H()));
}

TEST(Handler, NeverCallsADestroyedOrRevokedOwner) {
  auto c = std::make_unique<Counter>();
  rt::Handler<int> h(c.get(), &Counter::bump);
  EXPECT_TRUE(h(2));
  EXPECT_EQ(c->hits, 2);
  c->revokeRegistrations();
  EXPECT_FALSE(h(2));
  EXPECT_EQ(c->hits, 2);
  rt::Handler<int> again(c.get(), &Counter::bump);
  c.reset();
  EXPECT_FALSE(again.alive());
  EXPECT_FALSE(again(1));
}

// An owner made where a destroyed one stood has that owner's address; its handler is its own.
TEST(Handler, AddOnceTakesANewOwnerAtADestroyedOwnersAddress) {
  // Raw aligned storage lets placement new put both counters at one address; each needs its
  // destructor called by hand.
  alignas(Counter) unsigned char room[sizeof(Counter)];
  std::vector<rt::Handler<int>> list;
  auto* first = new (room) Counter;
  rt::addHandlerOnce(list, rt::Handler<int>(first, &Counter::bump));
  rt::addHandlerOnce(list, rt::Handler<int>(first, &Counter::bump));
  EXPECT_EQ(list.size(), 1u);
  first->~Counter();

  auto* second = new (room) Counter;
  rt::addHandlerOnce(list, rt::Handler<int>(second, &Counter::bump));
  // Still one entry: the dead owner's handler made way for the new one, so front() reaches second.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.front()(3));
  EXPECT_EQ(second->hits, 3);
  second->~Counter();
}

}  // namespace
