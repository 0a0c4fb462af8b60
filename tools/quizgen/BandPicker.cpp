/*
 * Fills a band in two sweeps so that the number of single-solution puzzles comes out exact. The
 * first sweep gives each stage a puzzle, in the band's more common form where possible; the second
 * replaces some with the rarer form until the count is met. Both go through make(), which only
 * tests keys against the guard, while keep() records them once a puzzle is chosen.
 */
#include "BandPicker.h"

#include <stdexcept>
#include <string>

#include "EvenSpread.h"
#include "StageMaker.h"

namespace {

// Search budget per stage in the second sweep, used in place of the spec's own.
constexpr long kMinorityAttempts = 6000;

std::optional<Puzzle> make(StageSpec spec, bool unique, long attempts, QuizRandom& rng, const RepeatGuard& seen,
                           std::vector<std::vector<int>> (*keysOf)(const Puzzle&)) {
  spec.unique = unique;
  spec.attempts = attempts;
  // Saved before accept is replaced, so the caller's own condition still applies after the repeat
  // check.
  const auto further = spec.accept;
  spec.accept = [&](const Puzzle& p) {
    for (const auto& key : keysOf(p))
      if (!seen.fnFresh(key)) return false;
    return !further || further(p);
  };
  return StageMaker::fnMake(spec, rng);
}

}  // namespace

std::vector<Puzzle> BandPicker::fnMake(std::vector<StageSpec> specs, int uniqueCount, QuizRandom& rng,
                                       RepeatGuard& seen, std::vector<std::vector<int>> (*keysOf)(const Puzzle&)) {
  const int n = static_cast<int>(specs.size());
  // With 10 stages, 4 unique makes unique the minority, 4 wanted; 7 unique makes it the other
  // form, 3 wanted. An even split counts unique as the majority.
  const bool minorityUnique = uniqueCount * 2 < n;
  const int minorityWanted = minorityUnique ? uniqueCount : n - uniqueCount;
  std::vector<std::optional<Puzzle>> chosen(static_cast<std::size_t>(n));
  std::vector<bool> isMinority(static_cast<std::size_t>(n), false);
  int minority = 0;
  auto keep = [&](std::size_t i, const Puzzle& p, bool asMinority) {
    // A replaced majority puzzle's keys stay taken: it is never used, and nothing repeats it.
    for (auto& key : keysOf(p)) seen.fnAdd(std::move(key));
    chosen[i] = p;
    isMinority[i] = asMinority;
  };
  for (int i = 0; i < n; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    if (auto p = make(specs[idx], !minorityUnique, specs[idx].attempts, rng, seen, keysOf)) {
      keep(idx, *p, false);
    } else if (auto q = make(specs[idx], minorityUnique, specs[idx].attempts, rng, seen, keysOf)) {
      keep(idx, *q, true);
      // Forced stages count towards the total, and too many of them make the final check throw.
      ++minority;
    } else {
      throw std::runtime_error("stage " + std::to_string(i + 1) + " of its band: no puzzle in either form");
    }
  }
  // Visit the evenly spread stages first, then the rest, until the minority count is met.
  std::vector<int> order;
  const auto spread = EvenSpread::fnFlags(n, minorityWanted);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i)
      if (spread[static_cast<std::size_t>(i)] == (pass == 0)) order.push_back(i);
  for (int i : order) {
    if (minority >= minorityWanted) break;
    const auto idx = static_cast<std::size_t>(i);
    if (isMinority[idx]) continue;
    // On failure the stage keeps its majority puzzle and the next one is tried.
    if (auto p = make(specs[idx], minorityUnique, kMinorityAttempts, rng, seen, keysOf)) {
      keep(idx, *p, true);
      ++minority;
    }
  }
  if (minority != minorityWanted)
    throw std::runtime_error("band of " + std::to_string(n) + " stages: " + std::to_string(minority) +
                             " in the minority form, wanted " + std::to_string(minorityWanted));
  std::vector<Puzzle> out;
  // Each entry is filled by now, as the first sweep throws otherwise.
  for (auto& p : chosen) out.push_back(std::move(*p));
  return out;
}
