// The sets whose content is ours follow a difficulty curve like the fixed sets: given cells thin
// out, operators widen and single-solution puzzles are commonest early.
#include <gtest/gtest.h>

#include "LoadedSet.h"

namespace {

struct Fifth {
  double givens = 0;       // mean given cells
  double mulDiv = 0;       // share of x and / among the slots
  double unique = 0;       // share of stages with one solution
};

Fifth fifth(const LoadedSet& s, int k) {
  const int n = s.fnCount();
  const int first = k * n / 5 + 1, last = (k + 1) * n / 5;
  Fifth f;
  double slots = 0;
  for (int i = first; i <= last; ++i) {
    const Puzzle& p = s.puzzles[static_cast<std::size_t>(i - 1)];
    f.givens += p.fnGivenCount();
    for (int c : p.op) {
      f.mulDiv += c >= 3;
      slots += 1;
    }
  }
  const double stages = last - first + 1;
  f.givens /= stages;
  f.mulDiv /= slots;
  f.unique = s.fnFigures().fnUnique(first, last) / stages;
  return f;
}

class CurveSet : public ::testing::TestWithParam<int> {};

TEST_P(CurveSet, GetsHarderFromFifthToFifth) {
  const LoadedSet& s = LoadedSet::fnOf(GetParam());
  ASSERT_GE(s.fnCount(), 300) << s.name;
  Fifth before = fifth(s, 0);
  for (int k = 1; k < 5; ++k) {
    const Fifth f = fifth(s, k);
    EXPECT_LE(f.givens, before.givens) << s.name << ": fifth " << k + 1 << " gives more cells";
    before = f;
  }
  const Fifth first = fifth(s, 0), last = fifth(s, 4);
  EXPECT_LT(first.mulDiv, last.mulDiv) << s.name << ": operators widen";
  EXPECT_GT(first.unique, last.unique) << s.name << ": one solution is commonest early";
  EXPECT_GE(first.unique, 0.9) << s.name << ": the first fifth is nearly all single-solution";
}

std::string nameOf(const ::testing::TestParamInfo<int>& info) { return LoadedSet::fnNameOf(info.param); }

// Normal, Hard, Expert, Master, Very Easy, Hell and Special 3.
INSTANTIATE_TEST_SUITE_P(QuizSets, CurveSet, ::testing::Values(2, 3, 4, 5, 6, 7, 11), nameOf);

}  // namespace
