// The Easy and Inferno sets against every figure of their property table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "LoadedSet.h"

namespace {

// Stage numbers count from 1 and both ends belong to the range, so {1, 50} is 50 stages and stage
// i sits at index i - 1.
struct Range {
  int first, last;
};

// Stops at the set's end, so a range reaching past it counts only the stages that exist.
int count(const LoadedSet& s, Range r, bool (*pred)(const Puzzle&)) {
  int n = 0;
  for (int i = r.first; i <= r.last && i <= s.fnCount(); ++i) n += pred(s.puzzles[static_cast<std::size_t>(i - 1)]);
  return n;
}

// Share of each operator code (index 1 to 4) over the slots of a stage range.
std::array<double, 5> opShares(const LoadedSet& s, Range r) {
  // Five entries let the codes 1 to 4 index directly; entry 0 stays unused.
  std::array<double, 5> share{};
  double total = 0;
  for (int i = r.first; i <= r.last && i <= s.fnCount(); ++i)
    for (int c : s.puzzles[static_cast<std::size_t>(i - 1)].op) {
      share[static_cast<std::size_t>(c)] += 1;
      total += 1;
    }
  // The range must hold at least one slot, or this divides 0 by 0 and the shares become NaN.
  for (double& x : share) x /= total;
  return share;
}

// A puzzle's content: digits, codes and blank flags.
std::vector<int> contentKey(const Puzzle& p) {
  // The stage number is left out, so two stages with the same content get equal keys.
  std::vector<int> key = p.number;
  key.insert(key.end(), p.op.begin(), p.op.end());
  key.insert(key.end(), p.question.begin(), p.question.end());
  return key;
}

// Unlike count, this doesn't clamp the range to the set, so callers first assert the set's size.
void expectGivens(const LoadedSet& s, Range r, std::initializer_list<int> allowed) {
  for (int i = r.first; i <= r.last; ++i) {
    const int g = s.puzzles[static_cast<std::size_t>(i - 1)].fnGivenCount();
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), g), allowed.end()) << s.fnWhere(i) << ": " << g << " given cells";
  }
}

TEST(EasySet, MeetsEveryFigureOfItsTable) {
  const LoadedSet& s = LoadedSet::fnOf(1);
  // Asserted rather than expected, because the fixed stage numbers below index straight into the
  // set.
  ASSERT_EQ(s.fnCount(), 500);
  ASSERT_TRUE(s.parsed);
  for (int i = 1; i <= 500; ++i) {
    const auto& mode = s.json[static_cast<std::size_t>(i - 1)]["Mode"];
    // The JSON type changes after stage 300, from a number to a string. The type is tested first
    // so that get runs only on a matching value.
    if (i <= 300) {
      EXPECT_TRUE(mode.is_number_integer() && mode.get<int>() == 1) << s.fnWhere(i) << ": \"Mode\" the integer 1";
    } else {
      EXPECT_TRUE(mode.is_string() && mode.get<std::string>() == "1") << s.fnWhere(i) << ": \"Mode\" the string \"1\"";
    }
  }
  EXPECT_EQ(s.fnAnswerRange(1, 500), std::make_pair(-8, 81)) << "answers span -8 to 81";
  expectGivens(s, {1, 50}, {1, 2});
  expectGivens(s, {51, 100}, {0, 1, 2});
  expectGivens(s, {101, 500}, {0, 1});
  // Stages 101 to 500 are 400 stages, so three in four is 300, and 270 to 330 pass.
  const int none = count(s, {101, 500}, [](const Puzzle& p) { return p.fnGivenCount() == 0; });
  EXPECT_NEAR(none, 300, 30) << "about three stages in four from 101 on have no given cell";
  EXPECT_EQ(s.fnFigures().fnUnique(1, 500), 398) << "puzzles with exactly one solution";
  EXPECT_EQ(s.fnFigures().fnFractionalSteps(1, 500), 0) << "divisions with a fractional result";
  EXPECT_EQ(s.fnFigures().fnFailingLeftToRight(1, 500), 0) << "puzzles failing left to right";
  EXPECT_EQ(s.fnFigures().fnFailingTruncated(1, 500), 0) << "puzzles failing with truncated division";
  // Two puzzles occur twice each (digits, codes and blank flags), and nothing else repeats.
  std::map<std::vector<int>, std::vector<int>> seen;
  for (int i = 1; i <= 500; ++i) {
    // Groups the stage numbers by content, in ascending order, so stages[0] below is the first
    // occurrence.
    seen[contentKey(s.puzzles[static_cast<std::size_t>(i - 1)])].push_back(i);
  }
  int twice = 0;
  for (const auto& [key, stages] : seen) {
    EXPECT_LE(stages.size(), 2u) << "Easy stage " << stages[0] << " occurs " << stages.size() << " times";
    // Counts contents held by exactly two stages; a third copy fails the check above and isn't
    // counted here.
    twice += stages.size() == 2;
  }
  // With two pairs among 500 stages, 498 different puzzles remain.
  EXPECT_EQ(twice, 2) << "puzzles that occur twice";
  // Stages 1 to 100 mostly add and subtract, about one slot in five multiplying or dividing;
  // from 101 on the four codes are about equally common.
  const auto early = opShares(s, {1, 100});
  // Codes 3 and 4 together may take 15 to 25 percent of the slots; from 101 on, each code alone
  // may take 20 to 30 percent.
  EXPECT_NEAR(early[3] + early[4], 0.2, 0.05) << "share of x and / in stages 1 to 100";
  const auto late = opShares(s, {101, 500});
  for (int c = 1; c <= 4; ++c) EXPECT_NEAR(late[static_cast<std::size_t>(c)], 0.25, 0.05) << "share of code " << c << " from 101";
}

TEST(InfernoSet, MeetsEveryFigureOfItsTable) {
  const LoadedSet& s = LoadedSet::fnOf(8);
  ASSERT_EQ(s.fnCount(), 600);
  ASSERT_TRUE(s.parsed);
  for (int i = 1; i <= 600; ++i) {
    const auto& mode = s.json[static_cast<std::size_t>(i - 1)]["Mode"];
    EXPECT_TRUE(mode.is_number_integer() && mode.get<int>() == 8) << s.fnWhere(i) << ": \"Mode\" the integer 8";
  }
  // The pair holds the lowest and the highest answer, and both must be met exactly.
  EXPECT_EQ(s.fnAnswerRange(1, 600), std::make_pair(-64, 99)) << "answers span -64 to 99";
  EXPECT_EQ(s.fnFigures().fnLowAnswers(1, 600), 446) << "answers of -10 or less";
  expectGivens(s, {1, 200}, {2});
  expectGivens(s, {201, 400}, {1});
  expectGivens(s, {401, 600}, {0});
  EXPECT_EQ(s.fnFigures().fnUnique(1, 600), 279) << "puzzles with exactly one solution";
  EXPECT_EQ(s.fnFigures().fnFractionalSteps(1, 600), 86) << "divisions with a fractional result";
  // Fewer than the 86 fractional divisions above, since one puzzle can hold several.
  EXPECT_EQ(s.fnFigures().fnWithFractionalSteps(1, 600), 78) << "puzzles with a fractional division";
  EXPECT_EQ(s.fnFigures().fnFailingLeftToRight(1, 600), 546) << "puzzles failing left to right";
  // The same number as the puzzles with a fractional division: where every division comes out
  // whole, truncating changes nothing.
  EXPECT_EQ(s.fnFigures().fnFailingTruncated(1, 600), 78) << "puzzles failing with truncated division";
  std::map<std::vector<int>, int> seen;
  for (int i = 1; i <= 600; ++i) {
    // On a repeat, emplace leaves the map as it was, so the iterator points to the earlier stage
    // that the message names.
    const auto [it, fresh] = seen.emplace(contentKey(s.puzzles[static_cast<std::size_t>(i - 1)]), i);
    EXPECT_TRUE(fresh) << s.fnWhere(i) << " repeats stage " << it->second;
  }
  // Subtraction and multiplication occur most, division least.
  const auto share = opShares(s, {1, 600});
  // The smaller of the two shares beating addition means that both do.
  EXPECT_GT(std::min(share[2], share[3]), share[1]) << "subtraction and multiplication above addition";
  EXPECT_LT(share[4], share[1]) << "division least";
  // Without this, a set with no division at all would pass the check above.
  EXPECT_GT(share[4], 0.0);
}

}  // namespace
