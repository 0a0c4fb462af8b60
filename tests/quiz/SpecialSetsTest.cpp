// The Special 1 and Special 2 sets against their grading by givens and by operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "LoadedSet.h"

namespace {

using Cells = std::vector<int>;

// A run of stages, both ends included, split into three steps. stepTwo and stepThree are the first
// stages of their steps: in {1, 100, 22, 46, 100, 1} stages 1 to 21 are step 1, 22 to 45 step 2
// and 46 to 100 step 3. unique is the exact number of stages with a single solution.
struct Band {
  int first, last, stepTwo, stepThree;
  int unique;
  long most;  // bound of the solution count, 0 for none
};

// Blank flags from the blank cells (inside 1) or from the given cells (inside 0).
std::vector<int> flags(int cells, const Cells& set, int inside) {
  // Every cell starts with the opposite flag. For 5 cells and the set {0}, inside 1 gives 1 0 0 0
  // 0 and inside 0 gives 0 1 1 1 1. An empty set with inside 0 leaves all cells blank.
  std::vector<int> q(static_cast<std::size_t>(cells), 1 - inside);
  for (int c : set) q[static_cast<std::size_t>(c)] = inside;
  return q;
}

std::vector<Cells> subsets(int cells, int k) {
  std::vector<Cells> out;
  // Each bit of the mask stands for one cell, and masks with exactly k bits set are kept: 10 for
  // two of 5 cells, 56 for three of 8.
  for (int mask = 0; mask < (1 << cells); ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != k) continue;
    Cells s;
    for (int c = 0; c < cells; ++c)
      if (mask & (1 << c)) s.push_back(c);
    out.push_back(s);
  }
  // Masks come out as {0,1}, {0,2}, {1,2}, {0,3}, but the stage cycles follow list order, where
  // {0,3} comes before {1,2}. Without the sort the expected blanks would be assigned to the wrong
  // stages.
  std::sort(out.begin(), out.end());
  return out;
}

std::array<int, 5> opCounts(const Puzzle& p) {
  // Indexed directly by operator code 1 to 4, so entry 0 stays unused.
  std::array<int, 5> n{};
  for (int c : p.op) ++n[static_cast<std::size_t>(c)];
  return n;
}

int stepOf(const std::vector<Band>& bands, int s) {
  for (const Band& b : bands)
    if (s >= b.first && s <= b.last) return s < b.stepTwo ? 1 : s < b.stepThree ? 2 : 3;
  // No band holds the stage. expectStep uses step - 1 as an index, so the bands must cover every
  // stage without a gap.
  return 0;
}

// The checks both sets share: solutions by band, quotients, readings, low and zero answers.
void expectShared(const LoadedSet& s, const std::vector<Band>& bands, int maxQuotient, int leftToRight, int low,
                  int zero) {
  for (const Band& b : bands) {
    // The number must match exactly. Both sets count solutions up to 1000, so bounds as high as
    // 444 are compared with counts that were not cut off below them.
    EXPECT_EQ(s.fnFigures().fnUnique(b.first, b.last), b.unique) << s.name << " " << b.first << "-" << b.last << ": unique";
    if (b.most) {
      EXPECT_LE(s.fnFigures().fnMostSolutions(b.first, b.last), b.most) << s.name << " " << b.first << "-" << b.last;
    }
  }
  for (int i = 1; i <= s.fnCount(); ++i) {
    // Stricter than the check for every set, which also accepts the mode as text.
    EXPECT_TRUE(s.json[static_cast<std::size_t>(i - 1)]["Mode"].is_number_integer()) << s.fnWhere(i) << ": integer Mode";
    for (const Rational& q : s.fnFigures().fnStages()[static_cast<std::size_t>(i - 1)].facts.quotients)
      EXPECT_TRUE(q.isInteger() && q.num() >= 1 && q.num() <= maxQuotient) << s.fnWhere(i) << ": quotient " << q.fnToString();
  }
  // This figure and the low and zero answer counts are exact totals over the whole set, so
  // changing a single stage can move them and call for new numbers in the caller.
  EXPECT_EQ(s.fnFigures().fnFailingLeftToRight(1, s.fnCount()), leftToRight) << s.name << ": failing left to right";
  EXPECT_EQ(s.fnFigures().fnFailingTruncated(1, s.fnCount()), 0) << s.name << ": failing with truncated division";
  EXPECT_EQ(s.fnFigures().fnLowAnswers(1, s.fnCount()), low) << s.name << ": answers of -10 or less";
  int zeros = 0;
  std::set<int> digits;
  for (const Puzzle& p : s.puzzles) {
    // Counts answers, not stages: a stage with two answers of 0 adds two.
    zeros += static_cast<int>(std::count(p.answer.begin(), p.answer.end(), 0));
    digits.insert(p.number.begin(), p.number.end());
  }
  EXPECT_EQ(zeros, zero) << s.name << ": answers of 0";
  EXPECT_EQ(digits.size(), 9u) << s.name << ": every digit occurs";
}

// Operators and answers of one stage by its step: + and - only (both), then with x (no /), then
// all four.
void expectStep(const LoadedSet& s, int i, int step, std::pair<int, int> mulRange, std::pair<int, int> divRange,
                std::array<std::pair<int, int>, 3> answerRanges) {
  const Puzzle& p = s.puzzles[static_cast<std::size_t>(i - 1)];
  const auto n = opCounts(p);
  const std::string at = s.fnWhere(i) + " (step " + std::to_string(step) + ")";
  // Required in all three steps; the later steps add operators to these two and do not replace
  // them.
  EXPECT_TRUE(n[1] >= 1 && n[2] >= 1) << at << ": both addition and subtraction";
  if (step == 1) {
    EXPECT_EQ(n[3] + n[4], 0) << at << ": only addition and subtraction";
  }
  if (step == 2) {
    // The same range of multiplications serves steps 2 and 3, while the range of divisions matters
    // in step 3 alone.
    EXPECT_TRUE(n[3] >= mulRange.first && n[3] <= mulRange.second) << at << ": " << n[3] << " multiplications";
    EXPECT_EQ(n[4], 0) << at << ": no division";
  }
  if (step == 3) {
    EXPECT_TRUE(n[3] >= mulRange.first && n[3] <= mulRange.second) << at << ": " << n[3] << " multiplications";
    EXPECT_TRUE(n[4] >= divRange.first && n[4] <= divRange.second) << at << ": " << n[4] << " divisions";
  }
  const auto [lo, hi] = answerRanges[static_cast<std::size_t>(step - 1)];
  for (int a : p.answer) EXPECT_TRUE(a >= lo && a <= hi) << at << ": answer " << a;
}

TEST(Special1Set, FollowsItsGrading) {
  const LoadedSet& s = LoadedSet::fnOf(9);
  // Fatal because the loop below indexes stages up to 650 directly.
  ASSERT_EQ(s.fnCount(), 650);
  // The five bands move from one blank to two blanks, two givens, one given and no givens. The
  // number of single-solution stages falls with them, from all 100 to none.
  const std::vector<Band> bands = {{1, 100, 22, 46, 100, 1},    {101, 200, 131, 161, 82, 9}, {201, 325, 252, 282, 16, 9},
                                   {326, 450, 371, 401, 3, 72}, {451, 650, 492, 523, 0, 420}};
  expectShared(s, bands, 45, 140, 42, 45);
  // Runs up the cells and back down, with each end listed once, so the cell changes from stage to
  // stage even where the cycle wraps from 1 to 0.
  const int oneBlank[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  const int oneGiven[8] = {4, 3, 2, 1, 0, 1, 2, 3};
  const auto pairs = subsets(5, 2);
  // Written out because it is not a plain list of pairs: {1,4} and {1,2} come twice and {1,3} is
  // absent.
  const std::vector<Cells> givenPairs = {{3, 4}, {1, 4}, {1, 2}, {2, 4}, {2, 3}, {1, 4},
                                         {1, 2}, {0, 4}, {0, 3}, {0, 2}, {0, 1}};
  for (int i = 1; i <= 650; ++i) {
    std::vector<int> want;
    // The cycle starts again at stage 42, so stages 41 and 42 both blank cell 0: index 40 % 8 is
    // 0, and so is 42 - 42.
    if (i <= 100) want = flags(5, {oneBlank[(i <= 41 ? i - 1 : i - 42) % 8]}, 1);
    else if (i <= 200) want = flags(5, pairs[static_cast<std::size_t>((i - 101) % 10)], 1);
    else if (i <= 325) want = flags(5, givenPairs[static_cast<std::size_t>((i - 201) % 11)], 0);
    else if (i <= 450) want = flags(5, {oneGiven[(i - 326) % 8]}, 0);
    else want = flags(5, {}, 0);
    EXPECT_EQ(s.puzzles[static_cast<std::size_t>(i - 1)].question, want) << s.fnWhere(i) << ": blank cells";
    const int step = stepOf(bands, i);
    expectStep(s, i, step, {1, 2}, {1, 1}, {{{-12, 24}, {-30, 49}, {-42, 45}}});
    // The general step check would allow two multiplications here; this set's last step needs
    // exactly one of each operator.
    if (step == 3) {
      const auto n = opCounts(s.puzzles[static_cast<std::size_t>(i - 1)]);
      EXPECT_TRUE(n[1] == 1 && n[2] == 1 && n[3] == 1 && n[4] == 1) << s.fnWhere(i) << ": each operator once";
    }
  }
  const auto row = s.fnAnswerRange(1, 650, 0), column = s.fnAnswerRange(1, 650, 1);
  EXPECT_TRUE(row.first >= -42 && row.second <= 48) << "row answers " << row.first << " to " << row.second;
  EXPECT_TRUE(column.first >= -34 && column.second <= 49) << "column answers " << column.first << " to " << column.second;
  // An equality, not a bound: some stage must reach -42 and some stage 49.
  EXPECT_EQ(s.fnAnswerRange(1, 650), std::make_pair(-42, 49));
}

TEST(Special2Set, FollowsItsGrading) {
  const LoadedSet& s = LoadedSet::fnOf(10);
  ASSERT_EQ(s.fnCount(), 750);
  // The stage ranges must stay in line with the blank-cell cycles below, which repeat the same
  // limits. A bound of 0 in the last band means its solution counts are not limited.
  const std::vector<Band> bands = {{1, 120, 61, 91, 108, 9},    {121, 240, 176, 201, 70, 9},
                                   {241, 360, 301, 331, 17, 60}, {361, 480, 421, 451, 1, 72},
                                   {481, 600, 541, 571, 0, 444}, {601, 750, 641, 671, 0, 0}};
  expectShared(s, bands, 56, 259, 154, 84);
  // The givens cycles of the six bands.
  const auto pairs = subsets(8, 2);
  std::vector<Cells> triplePass = subsets(8, 3);
  // Puts {0,5,6} in a second time, right after {0,5,7}, which makes 57 entries. Two full passes
  // take 114 stages, 121 to 234, and the six entries of tripleTail fill 235 to 240.
  triplePass.insert(std::find(triplePass.begin(), triplePass.end(), Cells{0, 5, 7}) + 1, Cells{0, 5, 6});
  const std::vector<Cells> tripleTail = {{0, 5, 6}, {0, 6, 7}, {1, 2, 3}, {1, 5, 7}, {1, 6, 7}, {2, 3, 4}};
  // Built from three groups: 15 sets starting 0, 1, then 9 starting 1, 2 with one left out, then 7
  // written by hand. The order of the groups decides which stage gets which blanks.
  std::vector<Cells> fourCycle;
  for (const Cells& c : subsets(8, 4))
    if (c[0] == 0 && c[1] == 1) fourCycle.push_back(c);
  for (const Cells& c : subsets(8, 4))
    if (c[0] == 1 && c[1] == 2 && c != Cells{1, 2, 5, 7}) fourCycle.push_back(c);
  // One entry has five cells. It sits at index 27, so stages 268, 299 and 330 have five blanks and
  // three givens.
  for (const Cells& c : std::vector<Cells>{{2, 3, 4, 5}, {2, 3, 4, 6}, {2, 3, 4, 7}, {2, 3, 4, 6, 7},
                                           {3, 4, 5, 6}, {3, 4, 5, 7}, {4, 5, 6, 7}})
    fourCycle.push_back(c);
  ASSERT_EQ(fourCycle.size(), 31u);
  const std::vector<Cells> givenTriples = {{5, 6, 7}, {4, 6, 7}, {4, 5, 7}, {4, 5, 6}, {0, 6, 7}, {0, 5, 7}, {0, 5, 6},
                                           {0, 1, 7}, {0, 1, 6}, {0, 1, 2}, {3, 5, 6}, {3, 4, 6}, {3, 4, 5}, {2, 5, 6},
                                           {2, 5, 6}, {2, 4, 6}, {2, 4, 5}, {1, 5, 6}, {1, 6, 7}, {1, 2, 7}, {1, 2, 3}};
  const std::vector<Cells> givenPairs = {{6, 7}, {5, 7}, {5, 6}, {4, 7}, {4, 6}, {4, 5}, {3, 7}, {3, 6}, {3, 4},
                                         {2, 3}, {0, 7}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}};
  // Cell 0 is not in the cycle. The cycle restarts at stage 701, which therefore gives cell 7
  // again.
  const int oneGiven[14] = {7, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
  std::set<std::vector<int>> digitsAndOps, opsAndAnswers;
  for (int i = 1; i <= 750; ++i) {
    const Puzzle& p = s.puzzles[static_cast<std::size_t>(i - 1)];
    std::vector<int> want;
    if (i <= 120) want = flags(8, pairs[static_cast<std::size_t>((i - 1) % 28)], 1);
    else if (i <= 234) want = flags(8, triplePass[static_cast<std::size_t>((i - 121) % 57)], 1);
    else if (i <= 240) want = flags(8, tripleTail[static_cast<std::size_t>(i - 235)], 1);
    else if (i <= 360) want = flags(8, fourCycle[static_cast<std::size_t>((i - 241) % 31)], 1);
    else if (i <= 480) want = flags(8, givenTriples[static_cast<std::size_t>((i - 361) % 21)], 0);
    else if (i <= 600) want = flags(8, givenPairs[static_cast<std::size_t>((i - 481) % 17)], 0);
    else want = flags(8, {oneGiven[(i <= 700 ? i - 601 : i - 701) % 14]}, 0);
    EXPECT_EQ(p.question, want) << s.fnWhere(i) << ": blank cells";
    const int givens = p.fnGivenCount();
    // Two blanks leave 6 of the 8 cells given, and the last band gives a single one.
    EXPECT_TRUE(givens >= 1 && givens <= 6) << s.fnWhere(i) << ": " << givens << " given cells";
    const int step = stepOf(bands, i);
    // The wider range applies only as the step 3 entry, and only from stage 701. Stages 671 to 700
    // are also step 3 but keep -30 to 30.
    const std::pair<int, int> late = i > 700 ? std::pair{-46, 70} : std::pair{-30, 30};
    expectStep(s, i, step, {1, 4}, {1, 3}, {{{-18, 29}, {-30, 30}, late}});
    // Two keys per stage: digits followed by operators, and operators followed by answers. Each
    // array has a fixed length in this mode, so equal keys mean equal parts. Stages may share one
    // part but not a whole key.
    std::vector<int> a = p.number, b = p.op;
    a.insert(a.end(), p.op.begin(), p.op.end());
    b.insert(b.end(), p.answer.begin(), p.answer.end());
    EXPECT_TRUE(digitsAndOps.insert(a).second) << s.fnWhere(i) << ": digits and operators repeat an earlier stage";
    EXPECT_TRUE(opsAndAnswers.insert(b).second) << s.fnWhere(i) << ": operators and answers repeat an earlier stage";
  }
  // Narrows the late range by equation: only the first may go down to -46 and only the third up to
  // 70.
  const std::pair<int, int> lines[3] = {{-46, 63}, {-37, 48}, {-29, 70}};
  for (int k = 0; k < 3; ++k) {
    const auto r = s.fnAnswerRange(1, 750, k);
    EXPECT_TRUE(r.first >= lines[k].first && r.second <= lines[k].second) << "equation " << k << ": " << r.first << " to " << r.second;
  }
}

}  // namespace
