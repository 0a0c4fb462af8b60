#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TraceCapture.h"
#include "runtime/display/Container.h"

namespace {

std::shared_ptr<rt::Node> named(const std::string& name) {
  auto n = std::make_shared<rt::Container>();
  n->setName(name);
  return n;
}

std::string order(const rt::Container& c) {
  std::string s;
  for (const auto& child : c.children()) s += child->name();
  return s;
}

TEST(Container, ChildOrderOperations) {
  struct Case {
    const char* name;
    void (*op)(rt::Container&);
    const char* expected;
  };
  // Each case starts from children a, b, c, d (bottom to top).
  const std::vector<Case> cases = {
      {"addChildAt the bottom", [](rt::Container& c) { c.addChildAt(named("x"), 0); }, "xabcd"},
      {"addChildAt the middle", [](rt::Container& c) { c.addChildAt(named("x"), 2); }, "abxcd"},
      {"addChildAt past the end is clamped", [](rt::Container& c) { c.addChildAt(named("x"), 9); }, "abcdx"},
      {"adding a present child moves it on top", [](rt::Container& c) { c.addChild(c.getChildAt(0)); }, "bcda"},
      {"addChildAt of a present child moves it there", [](rt::Container& c) { c.addChildAt(c.getChildAt(3), 1); },
       "adbc"},
      {"setChildIndex up", [](rt::Container& c) { c.setChildIndex(*c.getChildAt(0), 2); }, "bcad"},
      {"setChildIndex down", [](rt::Container& c) { c.setChildIndex(*c.getChildAt(3), 0); }, "dabc"},
      {"removeChild", [](rt::Container& c) { c.removeChild(*c.getChildByName("b")); }, "acd"},
      {"removeChildAt", [](rt::Container& c) { c.removeChildAt(3); }, "abc"},
      {"removeChildAt out of range removes nothing", [](rt::Container& c) { c.removeChildAt(4); }, "abcd"},
      {"removeChildren of a range", [](rt::Container& c) { c.removeChildren(1, 2); }, "ad"},
      {"removeChildren to an end past the last", [](rt::Container& c) { c.removeChildren(2); }, "ab"},
      {"removeChildren of all", [](rt::Container& c) { c.removeChildren(); }, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TraceCapture traces;
    rt::Container c;
    for (const char* n : {"a", "b", "c", "d"}) c.addChild(named(n));
    k.op(c);
    EXPECT_EQ(order(c), k.expected);
    for (const auto& child : c.children()) EXPECT_EQ(child->parent(), &c);
  }
}

TEST(Container, LookupByNameAndIndex) {
  rt::Container c;
  auto first = c.addChild(named("btn"));
  c.addChild(named("btn"));
  auto other = c.addChild(named("txt"));
  EXPECT_EQ(c.getChildByName("btn"), first);  // the first of that name
  EXPECT_EQ(c.getChildByName("none"), nullptr);
  EXPECT_EQ(c.childAs<rt::Container>("txt"), other);
  EXPECT_EQ(c.getChildIndex(*other), 2);
  EXPECT_EQ(c.getChildAt(5), nullptr);
  EXPECT_EQ(c.numChildren(), 3);
  rt::Container stranger;
  EXPECT_EQ(c.getChildIndex(stranger), -1);
}

TEST(Container, AddingAChildWithAParentMovesIt) {
  rt::Container a, b;
  auto child = a.addChild(named("x"));
  b.addChild(child);
  EXPECT_EQ(a.numChildren(), 0);
  EXPECT_EQ(child->parent(), &b);
  EXPECT_EQ(b.removeChild(*child), child);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST(Container, RefusesCyclesAndNone) {
  TraceCapture traces;
  auto root = std::make_shared<rt::Container>();
  auto mid = root->addChild(std::make_shared<rt::Container>());
  auto leaf = mid->addChild(std::make_shared<rt::Container>());
  leaf->addChild(root);
  mid->addChild(std::shared_ptr<rt::Node>(mid));
  root->addChild(std::shared_ptr<rt::Node>());
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(leaf->numChildren(), 0);
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(traces.lines.size(), 3u);
  EXPECT_TRUE(root->contains(*leaf));
  EXPECT_TRUE(root->contains(*root));
  EXPECT_FALSE(leaf->contains(*root));
}

TEST(Container, DestroyedParentLeavesChildrenOrphaned) {
  auto child = named("x");
  {
    rt::Container c;
    c.addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
