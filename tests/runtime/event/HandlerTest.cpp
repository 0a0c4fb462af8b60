#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
