/*
 * Fixes the contract of KyHashMap: what each operation returns, how the size follows, and how keys
 * and values are compared. The table cases each run one step on a fresh map of two entries. The
 * tests after it cover null keys, identity, the parallel lists, cloning and the text form. The
 * maps mostly hold shared pointers, so "no value" is a null pointer and two equal texts can still
 * be different values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/collection/KyHashMap.h"

namespace {

using Map = KyHashMap<int, std::shared_ptr<std::string>>;
using Value = std::shared_ptr<std::string>;

// Allocates anew on each call, so two results with the same text are different pointers.
Value text(const char* s) { return std::make_shared<std::string>(s); }

// One step on a map holding 1 -> "one" and 2 -> "two": what it returns and the size after.
struct Step {
  const char* name;
  // Returns the value of the last call in the step; cases with a comma first run a call whose
  // result is dropped.
  std::function<Value(Map&)> run;
  std::optional<std::string> returned;  // none: null
  std::size_t sizeAfter;
};

class KyHashMapSteps : public ::testing::TestWithParam<Step> {};

TEST_P(KyHashMapSteps, ReturnAndCount) {
  Map map;
  map.put(1, text("one"));
  map.put(2, text("two"));
  const Value got = GetParam().run(map);
  if (GetParam().returned) {
    // Stops the case on null, since the next line dereferences the pointer.
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, *GetParam().returned);
  } else {
    EXPECT_FALSE(got);
  }
  EXPECT_EQ(map.size(), GetParam().sizeAfter);
  EXPECT_EQ(map.isEmpty(), GetParam().sizeAfter == 0);
  EXPECT_EQ(map.keys().size(), GetParam().sizeAfter);
}

// Putting null acts as a removal: put(2, nullptr) hands back "two" and the size falls from 2 to 1,
// while for the absent key 9 it stays 2.
const Step kSteps[] = {
    {"PutNewKey", [](Map& m) { return m.put(3, text("three")); }, std::nullopt, 3},
    {"PutPresentKeyReturnsPrevious", [](Map& m) { return m.put(1, text("uno")); }, "one", 2},
    {"PutNullForPresentKeyRemoves", [](Map& m) { return m.put(2, nullptr); }, "two", 1},
    {"PutNullForAbsentKey", [](Map& m) { return m.put(9, nullptr); }, std::nullopt, 2},
    {"GetPresent", [](Map& m) { return m.get(2); }, "two", 2},
    {"GetAbsent", [](Map& m) { return m.getValue(7); }, std::nullopt, 2},
    {"RemovePresent", [](Map& m) { return m.remove(1); }, "one", 1},
    {"RemoveAbsent", [](Map& m) { return m.remove(5); }, std::nullopt, 2},
    {"RemoveTwice", [](Map& m) { return m.remove(1), m.remove(1); }, std::nullopt, 1},
    {"Clear", [](Map& m) { return m.clear(), m.get(1); }, std::nullopt, 0},
    {"PutAfterClear", [](Map& m) { return m.clear(), m.put(1, text("again")); }, std::nullopt, 1},
};

INSTANTIATE_TEST_SUITE_P(Map, KyHashMapSteps, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KyHashMap, NullKeyFailsAndStoresNothing) {
  // Pointer keys are used because an int key has no null.
  KyHashMap<const void*, std::shared_ptr<int>> map;
  try {
    map.put(nullptr, std::make_shared<int>(1));
    // Reached when put does not throw; FAIL also leaves the test at once.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "cannot put a value with undefined or null key!");
  }
  EXPECT_TRUE(map.isEmpty());
}

TEST(KyHashMap, ObjectKeysAndValuesCompareByIdentity) {
  // Both ints are 0, so a map that compared the pointed-to values would wrongly find &b.
  int a = 0, b = 0;
  KyHashMap<const int*, std::shared_ptr<std::string>> map;
  const auto v = text("cell");
  map.put(&a, v);
  EXPECT_TRUE(map.containsKey(&a));
  EXPECT_FALSE(map.containsKey(&b));
  EXPECT_TRUE(map.containsValue(v));
  EXPECT_FALSE(map.containsValue(text("cell")));
}

// Index i must mean the same entry in all three lists. No particular order is expected: "b" goes
// in first, but nothing checks where it comes out.
TEST(KyHashMap, ListsCorrespondAndCloneSharesValues) {
  KyHashMap<std::string, std::shared_ptr<int>> map;
  map.put("b", std::make_shared<int>(2));
  map.put("a", std::make_shared<int>(1));
  const auto keys = map.keys();
  const auto values = map.values();
  const auto pairs = map.pairs();
  ASSERT_EQ(keys.size(), 2u);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(map.get(keys[i]), values[i]);
    EXPECT_EQ(pairs[i].key, keys[i]);
    EXPECT_EQ(pairs[i].value, values[i]);
  }
  auto copy = map.clone();
  // Removing from the copy must leave the original at two entries, while "b" is still the same
  // pointer in both.
  copy.remove("a");
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(copy.get("b"), map.get("b"));
}

TEST(KyHashMap, ToStringListsEachEntry) {
  KyHashMap<int, std::optional<std::string>> map;
  EXPECT_EQ(map.toString(), "HashMap Content:\n");
  map.put(4, std::string("four"));
  // One entry keeps the expected text independent of the map's order.
  EXPECT_EQ(map.toString(), "HashMap Content:\n4 -> four\n");
}

}  // namespace
