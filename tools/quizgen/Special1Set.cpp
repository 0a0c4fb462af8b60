#include "Special1Set.h"

#include <vector>

#include "BandPicker.h"
#include "EvenSpread.h"
#include "StageSpec.h"

namespace {

constexpr int kCells = 5;
constexpr int kLeftToRightFailures = 140;

struct Band {
  int first, last;       // stages
  int stepTwo, stepThree;  // first stage with multiplication, first with all four operators
  int unique;            // stages with one solution
  long maxSolutions;
};
const Band kBands[] = {
    {1, 100, 22, 46, 100, 1},       {101, 200, 131, 161, 82, 9},  {201, 325, 252, 282, 16, 9},
    {326, 450, 371, 401, 3, 72},    {451, 650, 492, 523, 0, 420},
};

std::vector<int> blanks(std::initializer_list<int> cells) {
  std::vector<int> q(kCells, 0);
  for (int c : cells) q[static_cast<std::size_t>(c)] = 1;
  return q;
}
std::vector<int> givens(std::initializer_list<int> cells) {
  std::vector<int> q(kCells, 1);
  for (int c : cells) q[static_cast<std::size_t>(c)] = 0;
  return q;
}

// The blank flags of a stage: the cycles of the five givens bands.
std::vector<int> questionOf(int s) {
  static const int oneBlank[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  static const int oneGiven[8] = {4, 3, 2, 1, 0, 1, 2, 3};
  if (s <= 100) return blanks({oneBlank[(s <= 41 ? s - 1 : s - 42) % 8]});
  if (s <= 200) {
    static const std::vector<std::vector<int>> pairs = [] {
      std::vector<std::vector<int>> v;
      for (int a = 0; a < kCells; ++a)
        for (int b = a + 1; b < kCells; ++b) v.push_back(blanks({a, b}));
      return v;
    }();
    return pairs[static_cast<std::size_t>((s - 101) % 10)];
  }
  if (s <= 325) {
    static const std::vector<std::vector<int>> given = {givens({3, 4}), givens({1, 4}), givens({1, 2}), givens({2, 4}),
                                                        givens({2, 3}), givens({1, 4}), givens({1, 2}), givens({0, 4}),
                                                        givens({0, 3}), givens({0, 2}), givens({0, 1})};
    return given[static_cast<std::size_t>((s - 201) % 11)];
  }
  if (s <= 450) return givens({oneGiven[(s - 326) % 8]});
  return std::vector<int>(kCells, 1);
}

std::vector<std::vector<int>> keysOf(const Puzzle& p) {
  return {RepeatGuard::fnKey({&p.number, &p.op}), RepeatGuard::fnKey({&p.op, &p.answer})};
}

}  // namespace

QuizSet Special1Set::fnBuild(QuizRandom& rng) {
  QuizSet set{"Special1", {}, {}};
  // Strict left-to-right reading changes a result only where multiplication or division follows
  // addition or subtraction, so the failures are spread over the stages that have them.
  std::vector<int> mixed;
  for (const Band& b : kBands)
    for (int s = b.stepTwo; s <= b.last; ++s) mixed.push_back(s);
  const auto fails = EvenSpread::fnFlags(static_cast<int>(mixed.size()), kLeftToRightFailures);
  std::vector<bool> failsAt(651, false);
  for (std::size_t i = 0; i < mixed.size(); ++i) failsAt[static_cast<std::size_t>(mixed[i])] = fails[i];

  RepeatGuard seen;
  for (const Band& b : kBands) {
    std::vector<StageSpec> specs;
    for (int s = b.first; s <= b.last; ++s) {
      StageSpec spec;
      spec.mode = 9;
      spec.question = questionOf(s);
      spec.lineBounds = {{-42, 48}, {-34, 49}};  // the row, the column
      spec.maxQuotient = 45;
      spec.maxSolutions = b.maxSolutions;
      spec.failsLeftToRight = failsAt[static_cast<std::size_t>(s)];
      spec.attempts = 200000;
      if (s < b.stepTwo) {  // addition and subtraction, both
        spec.opWeights = {1, 1, 0, 0};
        spec.opMin = {1, 1, 0, 0};
        spec.answerLo = -12;
        spec.answerHi = 24;
      } else if (s < b.stepThree) {  // and one or two multiplications
        spec.opWeights = {1, 1, 0.6, 0};
        spec.opMin = {1, 1, 1, 0};
        spec.opMax = {2, 2, 2, 0};
        spec.answerLo = -30;
        spec.answerHi = 49;
      } else {  // each of the four once
        spec.opMin = {1, 1, 1, 1};
        spec.opMax = {1, 1, 1, 1};
        spec.answerLo = -42;
        spec.answerHi = 45;
      }
      specs.push_back(std::move(spec));
    }
    auto stages = BandPicker::fnMake(std::move(specs), b.unique, rng, seen, keysOf);
    set.stages.insert(set.stages.end(), stages.begin(), stages.end());
  }
  return set;
}
