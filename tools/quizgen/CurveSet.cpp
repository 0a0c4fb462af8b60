/*
 * Holds the table of quiz sets and builds a set from its bands, stage by stage. Within a set, the
 * givens and the share of single-solution puzzles never rise from one band to the next. fnBuild()
 * spreads that share over the band, asks StageMaker for each puzzle and uses one RepeatGuard for
 * the whole set.
 */
#include "CurveSet.h"

#include <cmath>
#include <stdexcept>

#include "EvenSpread.h"
#include "RepeatGuard.h"
#include "StageMaker.h"

namespace {

// Operator mixes, from addition and subtraction alone to all four alike.
constexpr std::array<double, 4> kAddSub{1, 1, 0, 0};
constexpr std::array<double, 4> kSomeMul{1, 1, 0.4, 0};
constexpr std::array<double, 4> kSomeDiv{1, 1, 0.7, 0.3};
constexpr std::array<double, 4> kMostly{1, 1, 0.9, 0.6};
constexpr std::array<double, 4> kAll{1, 1, 1, 1};
// The one mix that goes past an even balance, with its largest weight in third place.
constexpr std::array<double, 4> kHeavy{0.8, 1, 1.2, 1};

}  // namespace

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<CurveSet>& CurveSet::fnAll() {
  static const std::vector<CurveSet> sets = {
      {"VeryEasy", 6, {{100, 2, kAddSub, 1.0}, {100, 1, kSomeMul, 1.0}, {100, 0, kSomeDiv, 0.85}}},
      {"Normal", 2,
       {{120, 3, kAddSub, 1.0}, {120, 2, kSomeMul, 0.9}, {120, 2, kSomeDiv, 0.8}, {120, 1, kMostly, 0.7},
        {120, 1, kAll, 0.6}}},
      {"Hard", 3,
       {{120, 4, kAddSub, 1.0}, {120, 3, kSomeMul, 0.85}, {120, 2, kSomeDiv, 0.75}, {120, 1, kMostly, 0.65},
        {120, 0, kAll, 0.5}}},
      {"Expert", 4,
       {{120, 4, kAddSub, 1.0}, {120, 3, kSomeMul, 0.85}, {120, 2, kSomeDiv, 0.7}, {120, 1, kMostly, 0.55},
        {120, 0, kAll, 0.45}}},
      {"Master", 5,
       {{120, 5, kSomeMul, 0.95}, {120, 4, kSomeDiv, 0.85}, {120, 3, kMostly, 0.7}, {120, 2, kAll, 0.55},
        {120, 1, kAll, 0.4}}},
      {"Hell", 7,
       {{120, 3, kSomeDiv, 0.9}, {120, 2, kMostly, 0.75}, {120, 1, kAll, 0.6}, {120, 0, kAll, 0.45},
        {120, 0, kHeavy, 0.35}}},
      {"Special3", 11,
       {{80, 6, kAddSub, 1.0}, {80, 5, kSomeMul, 0.6}, {80, 4, kSomeDiv, 0.35}, {80, 3, kMostly, 0.1},
        {80, 2, kAll, 0.03}}},
  };
  return sets;
}

// Repeats are barred across all bands of this set, but not between sets, as each call starts a new
// guard.
QuizSet CurveSet::fnBuild(QuizRandom& rng) const {
  QuizSet set{name, {}, {}};
  RepeatGuard seen;
  for (const Band& band : bands) {
    const auto unique =
        EvenSpread::fnFlags(band.stages, static_cast<int>(std::lround(band.uniqueShare * band.stages)));
    for (int i = 0; i < band.stages; ++i) {
      StageSpec spec;
      spec.mode = mode;
      spec.givens = band.givens;
      spec.opWeights = band.opWeights;
      spec.unique = unique[static_cast<std::size_t>(i)];
      spec.attempts = 20000;
      spec.accept = [&seen](const Puzzle& p) { return seen.fnFresh(RepeatGuard::fnKey({&p.number, &p.op})); };
      auto p = StageMaker::fnMake(spec, rng);
      if (!p) {  // the solution demand cannot always be met: the stage then takes what comes
        // Only the solution demand is dropped; the repeat check stays. The band's share is thus a
        // target, not an exact count.
        spec.unique.reset();
        p = StageMaker::fnMake(spec, rng);
      }
      if (!p) throw std::runtime_error(name + " stage " + std::to_string(set.stages.size() + 1) + ": no puzzle");
      seen.fnAdd(RepeatGuard::fnKey({&p->number, &p->op}));
      set.stages.push_back(*p);
    }
  }
  return set;
}
