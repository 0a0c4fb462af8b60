/*
 * Checks the child list of a container: order, lookup, moving between parents, refused additions
 * and what is left when the parent dies. Children are shared pointers, while a child knows its
 * parent by a plain pointer, so the tests check both sides after a change. The order cases run
 * from a table, each on a fresh container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nodes.h"
#include "support/TraceCapture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace {

TEST(Container, ChildOrderOperations) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*op)(rt::Container&);
    const char* expected;
  };
  // Each case starts from children a, b, c, d (bottom to top).
  const std::vector<Case> cases = {
      {"addChildAt the bottom", [](rt::Container& c) { c.addChildAt(named("x"), 0); }, "x,a,b,c,d"},
      {"addChildAt the middle", [](rt::Container& c) { c.addChildAt(named("x"), 2); }, "a,b,x,c,d"},
      {"addChildAt past the end is clamped", [](rt::Container& c) { c.addChildAt(named("x"), 9); }, "a,b,c,d,x"},
      {"adding a present child moves it on top", [](rt::Container& c) { c.addChild(c.getChildAt(0)); }, "b,c,d,a"},
      {"addChildAt of a present child moves it there", [](rt::Container& c) { c.addChildAt(c.getChildAt(3), 1); },
       "a,d,b,c"},
      {"setChildIndex up", [](rt::Container& c) { c.setChildIndex(*c.getChildAt(0), 2); }, "b,c,a,d"},
      {"setChildIndex down", [](rt::Container& c) { c.setChildIndex(*c.getChildAt(3), 0); }, "d,a,b,c"},
      {"removeChild", [](rt::Container& c) { c.removeChild(*c.getChildByName("b")); }, "a,c,d"},
      {"removeChildAt", [](rt::Container& c) { c.removeChildAt(3); }, "a,b,c"},
      {"removeChildAt out of range removes nothing", [](rt::Container& c) { c.removeChildAt(4); }, "a,b,c,d"},
      {"removeChildren of a range", [](rt::Container& c) { c.removeChildren(1, 2); }, "a,d"},
      {"removeChildren to an end past the last", [](rt::Container& c) { c.removeChildren(2); }, "a,b"},
      {"removeChildren of all", [](rt::Container& c) { c.removeChildren(); }, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TraceCapture traces;
    rt::Container c;
    for (const char* n : {"a", "b", "c", "d"}) c.addChild(named(n));
    k.op(c);
    EXPECT_EQ(childNames(c), k.expected);
    // Whatever the operation did, the children still listed must point back to this container.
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
  // A node that is not a child gives -1, whereas a lookup by name or by an index past the end
  // gives null.
  EXPECT_EQ(c.getChildIndex(stranger), -1);
}

TEST(Container, AddingAChildWithAParentMovesIt) {
  rt::Container a, b;
  auto child = a.addChild(named("x"));
  // No removeChild on a is needed first; a child has one parent at a time, so adding it to b takes
  // it out of a.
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
  // Four refusals follow: root under its own descendant, mid inside itself, a null node, and a
  // stage as a child. Each leaves the tree as it was and writes one trace line.
  leaf->addChild(root);
  mid->addChild(std::shared_ptr<rt::Node>(mid));
  root->addChild(std::shared_ptr<rt::Node>());
  root->addChild(std::make_shared<rt::Stage>(10, 10));
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(leaf->numChildren(), 0);
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(traces.lines.size(), 4u);
  EXPECT_TRUE(root->contains(*leaf));
  // A node counts as containing itself, which lets one check cover both kinds of cycle.
  EXPECT_TRUE(root->contains(*root));
  EXPECT_FALSE(leaf->contains(*root));
}

TEST(Container, DestroyedParentLeavesChildrenOrphaned) {
  auto child = named("x");
  {
    rt::Container c;
    c.addChild(child);
  }
  // The child outlives the container through the test's own pointer, so a parent pointer left in
  // place would dangle.
  EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
