// The random pick: distinct elements in the order drawn, every remaining element equally likely
// (the end slots as often as the inner ones), and the edge counts.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "TournamentFixture.h"
#include "lib/RandomMachine.h"

namespace {

using RandomMachineTest = TournamentFixture;

std::vector<int> iota(int n, int from = 0) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST_F(RandomMachineTest, DrawsDistinctElementsOfTheListAndLeavesItAlone) {
  const std::vector<int> ar = {11, 22, 33, 44, 55, 66, 77};
  for (int nRan = 1; nRan <= 7; ++nRan) {
    for (int round = 0; round < 50; ++round) {
      const auto before = ar;
      const auto drawn = RandomMachine::fnGetRanArray(ar, nRan);
      ASSERT_EQ(ar, before);
      ASSERT_EQ(drawn.size(), static_cast<std::size_t>(nRan));
      std::set<int> distinct(drawn.begin(), drawn.end());
      ASSERT_EQ(distinct.size(), drawn.size());
      for (int d : drawn) ASSERT_NE(std::find(ar.begin(), ar.end(), d), ar.end());
    }
  }
  EXPECT_TRUE(traces.lines.empty());
}

// Chi-square over the slots of one draw from 9 elements (the first and last included) and over the
// ordered pairs of a two-element draw: with 8 and 71 degrees of freedom the bounds are far past the
// 0.1 % points of a fair pick (26.1 and 112.3), and the Part's rounding (end slots half as likely)
// gives about 4900 on the first.
TEST_F(RandomMachineTest, EveryRemainingElementIsEquallyLikely) {
  const auto ar = iota(9);
  const int draws = 90000;
  std::vector<int> first(9, 0);
  std::map<std::pair<int, int>, int> pairs;
  for (int n = 0; n < draws; ++n) {
    ++first[static_cast<std::size_t>(RandomMachine::fnGetRanArray(ar, 1).front())];
    const auto two = RandomMachine::fnGetRanArray(ar, 2);
    ++pairs[{two[0], two[1]}];
  }
  auto chiSquare = [](const auto& counts, double expected) {
    double chi = 0;
    for (double c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
  };
  EXPECT_LT(chiSquare(first, draws / 9.0), 26.1);
  std::vector<int> pairCounts;
  for (const auto& [pair, count] : pairs) pairCounts.push_back(count);
  ASSERT_EQ(pairCounts.size(), 72u);
  EXPECT_LT(chiSquare(pairCounts, draws / 72.0), 112.3);
}

TEST_F(RandomMachineTest, TheWholeListComesInEveryOrder) {
  const auto ar = iota(3, 1);
  std::set<std::vector<int>> orders;
  for (int n = 0; n < 200; ++n) {
    auto drawn = RandomMachine::fnGetRanArray(ar, 3);
    auto sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, ar);
    orders.insert(drawn);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomMachineTest, EdgeCounts) {
  struct Case {
    const char* what;
    std::vector<int> ar;
    int nRan;
    std::vector<int> expected;
    const char* trace;  // the line written, or none
  };
  const std::vector<Case> cases = {
      {"none asked", {1, 2, 3}, 0, {}, nullptr},
      {"a count below 0", {1, 2, 3}, -4, {}, nullptr},
      {"one of one", {42}, 1, {42}, nullptr},
      {"more than the list: the whole list in its order", {5, 3, 9}, 4, {5, 3, 9}, "fnGetRanArray nRan: 4 > ar.length:3"},
      {"one of an empty list", {}, 1, {}, "fnGetRanArray nRan: 1 > ar.length:0"},
      {"none of an empty list", {}, 0, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    traces.lines.clear();
    EXPECT_EQ(RandomMachine::fnGetRanArray(c.ar, c.nRan), c.expected);
    if (c.trace) {
      EXPECT_EQ(traces.lines, std::vector<std::string>{c.trace});
    } else {
      EXPECT_TRUE(traces.lines.empty());
    }
  }
}

// A source at the very edges of [0, 1) (or outside it) still picks an element of the list.
TEST_F(RandomMachineTest, ASourceAtItsEdgesStaysInTheList) {
  for (double u : {0.0, std::nextafter(1.0, 0.0), 1.0, -0.5, 7.0}) {
    UniformRandom::fnReplace([u] { return u; });
    const auto drawn = RandomMachine::fnGetRanArray({4, 5, 6}, 3);
    auto sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{4, 5, 6})) << u;
  }
}

}  // namespace
