#include "GradedSet.h"

#include <stdexcept>

#include "BandPicker.h"
#include "EvenSpread.h"

namespace {

std::vector<std::vector<int>> keysOf(const Puzzle& p) {
  // No two stages share both digits and operators, nor both operators and answers.
  return {RepeatGuard::fnKey({&p.number, &p.op}), RepeatGuard::fnKey({&p.op, &p.answer})};
}

// `count` of the listed stages, evenly spread, as flags over stages 1..n.
std::vector<bool> spreadOver(const std::vector<int>& stages, int count, int n) {
  const auto flags = EvenSpread::fnFlags(static_cast<int>(stages.size()), count);
  std::vector<bool> at(static_cast<std::size_t>(n + 1), false);
  for (std::size_t i = 0; i < stages.size(); ++i) at[static_cast<std::size_t>(stages[i])] = flags[i];
  return at;
}

}  // namespace

QuizSet GradedSet::fnBuild(QuizRandom& rng) const {
  const int n = bands.back().last;
  auto stepOf = [this](int s) {
    for (const Band& b : bands)
      if (s >= b.first && s <= b.last) return s < b.stepTwo ? 1 : s < b.stepThree ? 2 : 3;
    return 1;
  };
  // Strict left-to-right reading changes a result only where multiplication or division follows
  // addition or subtraction: the failures are spread over the stages of steps two and three.
  std::vector<int> mixed, all, rest;
  for (int s = 1; s <= n; ++s) {
    all.push_back(s);
    if (stepOf(s) > 1) mixed.push_back(s);
  }
  const auto fails = spreadOver(mixed, leftToRightFailures, n);
  // Stages with one zero answer, and among the others stages with one answer of -10 or less.
  // Once multiplication is in play, only a - b x c goes that low, and it fails left to right.
  const auto zero = spreadOver(all, zeroAnswers, n);
  for (int s = 1; s <= n; ++s)
    if (!zero[static_cast<std::size_t>(s)] && (stepOf(s) == 1 || fails[static_cast<std::size_t>(s)])) rest.push_back(s);
  const auto low = spreadOver(rest, lowAnswers, n);
  // Each extreme goes to the middle stage of its step in the last band that can hold it.
  std::vector<const Extreme*> extremeAt(static_cast<std::size_t>(n + 1), nullptr);
  for (const Extreme& e : extremes) {
    for (auto b = bands.rbegin(); b != bands.rend(); ++b) {
      const int lo = e.step == 1 ? b->first : e.step == 2 ? b->stepTwo : b->stepThree;
      const int hi = e.step == 1 ? b->stepTwo - 1 : e.step == 2 ? b->stepThree - 1 : b->last;
      int pick = -1;
      for (int s = (lo + hi) / 2, k = 0; k <= hi - lo && pick < 0; ++k, s = s + 1 > hi ? lo : s + 1)
        if (!extremeAt[static_cast<std::size_t>(s)] && (e.answer <= -10) == low[static_cast<std::size_t>(s)] &&
            e.failsLeftToRight == fails[static_cast<std::size_t>(s)] &&
            (e.answer == 0) == zero[static_cast<std::size_t>(s)])
          pick = s;
      if (pick > 0) {
        extremeAt[static_cast<std::size_t>(pick)] = &e;
        break;
      }
    }
  }

  QuizSet set{name, {}, {}};
  RepeatGuard seen;
  for (const Band& b : bands) {
    std::vector<StageSpec> specs;
    for (int s = b.first; s <= b.last; ++s) {
      const auto i = static_cast<std::size_t>(s);
      StageSpec spec;
      spec.mode = mode;
      spec.question = questionOf(s);
      spec.lineBounds = lineBounds;
      spec.maxQuotient = maxQuotient;
      spec.maxSolutions = b.maxSolutions;
      spec.failsLeftToRight = fails[i];
      spec.lowAnswers = low[i] ? 1 : 0;
      spec.zeroAnswers = zero[i] ? 1 : 0;
      spec.attempts = 200000;
      const Step& step = steps[static_cast<std::size_t>(stepOf(s) - 1)];
      spec.opWeights = step.opWeights;
      spec.opMin = step.opMin;
      spec.opMax = step.opMax;
      spec.answerLo = step.answerLo;
      spec.answerHi = step.answerHi;
      if (const Extreme* e = extremeAt[i])
        spec.accept = [e](const Puzzle& p) { return p.answer[static_cast<std::size_t>(e->line)] == e->answer; };
      specs.push_back(std::move(spec));
    }
    try {
      auto stages = BandPicker::fnMake(std::move(specs), b.unique, rng, seen, keysOf);
      set.stages.insert(set.stages.end(), stages.begin(), stages.end());
    } catch (const std::exception& e) {
      throw std::runtime_error(name + ", band from stage " + std::to_string(b.first) + ": " + e.what());
    }
  }
  return set;
}
