/*
 * Fills in a GradedSet with this set's figures and lets it do the building. questionOf fixes the
 * blank cells from the stage number alone, without random draws, while digits and operators come
 * from the generator. The stage limits in questionOf must match the bands given to GradedSet, or a
 * stage would get blanks meant for another band.
 */
#include "Special1Set.h"

#include <vector>

#include "GradedSet.h"

namespace {

constexpr int kCells = 5;
std::vector<int> blanks(std::initializer_list<int> cells) {
  std::vector<int> q(kCells, 0);
  for (int c : cells) q[static_cast<std::size_t>(c)] = 1;
  return q;
}
// The complement of blanks(): the listed cells are shown and all others are hidden.
std::vector<int> givens(std::initializer_list<int> cells) {
  std::vector<int> q(kCells, 1);
  for (int c : cells) q[static_cast<std::size_t>(c)] = 0;
  return q;
}

// The blank flags of a stage: the cycles of the five givens bands.
std::vector<int> questionOf(int s) {
  static const int oneBlank[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  static const int oneGiven[8] = {4, 3, 2, 1, 0, 1, 2, 3};
  // The cycle starts over at stage 42, so stages 41 and 42 both hide cell 0.
  if (s <= 100) return blanks({oneBlank[(s <= 41 ? s - 1 : s - 42) % 8]});
  if (s <= 200) {
    // The ten pairs of five cells, built once; stage 101 hides {0, 1}, stage 200 hides {3, 4}.
    static const std::vector<std::vector<int>> pairs = [] {
      std::vector<std::vector<int>> v;
      for (int a = 0; a < kCells; ++a)
        for (int b = a + 1; b < kCells; ++b) v.push_back(blanks({a, b}));
      return v;
    }();
    return pairs[static_cast<std::size_t>((s - 101) % 10)];
  }
  if (s <= 325) {
    // Eleven entries but nine different pairs: {1, 4} and {1, 2} come twice, and {1, 3} does not
    // occur.
    static const std::vector<std::vector<int>> given = {givens({3, 4}), givens({1, 4}), givens({1, 2}), givens({2, 4}),
                                                        givens({2, 3}), givens({1, 4}), givens({1, 2}), givens({0, 4}),
                                                        givens({0, 3}), givens({0, 2}), givens({0, 1})};
    return given[static_cast<std::size_t>((s - 201) % 11)];
  }
  if (s <= 450) return givens({oneGiven[(s - 326) % 8]});
  return std::vector<int>(kCells, 1);
}

}  // namespace

QuizSet Special1Set::fnBuild(QuizRandom& rng) {
  GradedSet graded;
  graded.name = "Special1";
  graded.mode = 9;
  // Read as first, last, step two, step three, single-solution stages, solution bound: stages 1 to
  // 100 multiply from 22, use all four operators from 46 and all have one solution.
  graded.bands = {{1, 100, 22, 46, 100, 1},    {101, 200, 131, 161, 82, 9}, {201, 325, 252, 282, 16, 9},
                  {326, 450, 371, 401, 3, 72}, {451, 650, 492, 523, 0, 420}};
  graded.leftToRightFailures = 140;
  graded.lowAnswers = 42;
  graded.zeroAnswers = 45;
  // The row's answers reach -42 and 48, the column's -34 and 49.
  graded.extremes = {{3, 0, -42, true}, {2, 0, 48, false}, {2, 1, 49, false}, {3, 1, -34, true}};
  graded.questionOf = questionOf;
  graded.lineBounds = {{-42, 48}, {-34, 49}};  // the row, the column
  graded.maxQuotient = 45;
  graded.steps = {{
      {{1, 1, 0, 0}, {1, 1, 0, 0}, {4, 4, 0, 0}, -12, 24},  // addition and subtraction, both
      {{1, 1, 0.6, 0}, {1, 1, 1, 0}, {2, 2, 2, 0}, -30, 49},  // and one or two multiplications
      {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, -42, 45},  // each of the four once
  }};
  return graded.fnBuild(rng);
}
