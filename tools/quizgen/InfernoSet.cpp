/*
 * Plans the whole set first and then draws it. The plan fixes, for each of the 600 stages, whether
 * it has one solution, a fractional division step and a passing left-to-right reading, and how
 * many low answers it holds. The last loop turns each plan entry into a spec and draws until a
 * puzzle meets it, so the totals hold once every stage is filled. The shuffle and the draws share
 * one generator, so their order decides the set.
 */
#include "InfernoSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "EvenSpread.h"
#include "RepeatGuard.h"
#include "StageMaker.h"

namespace {

constexpr int kStages = 600;
constexpr int kUniquePerBand[3] = {130, 95, 54};  // stages 1-200, 201-400, 401-600: 279 in all
constexpr int kFractionalPuzzles = 78;            // 86 fractional steps: 70 puzzles with one, 8 with two
constexpr int kTwoStepPuzzles = 8;
constexpr int kLeftToRightPasses = 54;            // 546 puzzles fail when read left to right
// How many stages have 0, 1, 2 and 3 answers of -10 or less: 446 such answers in all.
constexpr int kLowAnswerStages[4] = {260, 242, 90, 8};

}  // namespace

QuizSet InfernoSet::fnBuild(QuizRandom& rng) {
  QuizSet set{"Inferno", {}, {}};
  std::vector<bool> unique;
  for (int band = 0; band < 3; ++band) {
    // Each band spreads its own count over 200 flags, and appending the bands in order keeps flag
    // s on stage index s.
    const auto flags = EvenSpread::fnFlags(200, kUniquePerBand[band]);
    unique.insert(unique.end(), flags.begin(), flags.end());
  }
  const std::vector<bool> fractional = EvenSpread::fnFlags(kStages, kFractionalPuzzles);
  const std::vector<bool> twoSteps = EvenSpread::fnFlags(kFractionalPuzzles, kTwoStepPuzzles);
  std::vector<int> plain;  // stages without a fractional step
  for (int s = 0; s < kStages; ++s)
    if (!fractional[static_cast<std::size_t>(s)]) plain.push_back(s);
  // Passes are placed on plain stages alone, so a stage with a fractional step is always asked to
  // fail: 54 passes over 600 - 78 = 522 stages.
  const std::vector<bool> passPlain = EvenSpread::fnFlags(static_cast<int>(plain.size()), kLeftToRightPasses);
  std::vector<bool> passesLeftToRight(kStages, false);
  for (std::size_t i = 0; i < plain.size(); ++i) passesLeftToRight[static_cast<std::size_t>(plain[i])] = passPlain[i];
  std::vector<int> lowAnswers;
  // One entry per stage, 600 in all. Shuffling only moves them, so the sum stays 242 + 2 x 90 + 3
  // x 8 = 446.
  for (int n = 0; n < 4; ++n) lowAnswers.insert(lowAnswers.end(), static_cast<std::size_t>(kLowAnswerStages[n]), n);
  rng.fnShuffle(lowAnswers);
  // The extremes of the answer range each stand in one late stage without a fractional step.
  int stageMin = -1, stageMax = -1;
  for (int s = 400; s < kStages && (stageMin < 0 || stageMax < 0); ++s) {
    if (fractional[static_cast<std::size_t>(s)] || passesLeftToRight[static_cast<std::size_t>(s)]) continue;
    // -64 is itself an answer of -10 or less, so a stage planned with none could never show it.
    if (stageMin < 0 && lowAnswers[static_cast<std::size_t>(s)] == 1) stageMin = s;
    else if (stageMax < 0 && lowAnswers[static_cast<std::size_t>(s)] == 0) stageMax = s;
  }

  RepeatGuard seen;
  int fractionalSeen = 0;
  for (int s = 0; s < kStages; ++s) {
    const auto i = static_cast<std::size_t>(s);
    StageSpec spec;
    spec.mode = 8;
    spec.givens = s < 200 ? 2 : s < 400 ? 1 : 0;
    spec.opWeights = {0.2, 0.3, 0.32, 0.18};  // subtraction and multiplication most, division least
    spec.answerLo = -64;
    spec.answerHi = 99;
    spec.unique = unique[i];
    spec.failsLeftToRight = !passesLeftToRight[i];
    spec.lowAnswers = lowAnswers[i];
    // twoSteps has one flag per fractional stage, so its index advances only on those.
    if (fractional[i]) spec.fractionalSteps = twoSteps[static_cast<std::size_t>(fractionalSeen++)] ? 2 : 1;
    // 0 means that no particular answer is needed.
    const int needed = s == stageMin ? -64 : s == stageMax ? 99 : 0;
    spec.accept = [&seen, needed](const Puzzle& p) {
      if (needed && std::find(p.answer.begin(), p.answer.end(), needed) == p.answer.end()) return false;
      return seen.fnFresh(RepeatGuard::fnKey({&p.number, &p.op}));
    };
    const auto p = StageMaker::fnMake(spec, rng);
    if (!p) throw std::runtime_error("Inferno stage " + std::to_string(s + 1) + ": no puzzle meets its demands");
    seen.fnAdd(RepeatGuard::fnKey({&p->number, &p->op}));
    set.stages.push_back(*p);
  }
  return set;
}
