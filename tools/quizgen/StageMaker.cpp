/*
 * Rejection sampling: each attempt draws operators, then digits, and drops the candidate at the
 * first demand it misses. The answers are computed from the draw, never chosen, so answer bounds
 * work as filters. Only a candidate that passes gets its blanks, and then the accept callback and
 * the solution count decide. The generator is shared with the caller, so the order of the checks
 * also decides what later stages draw.
 */
#include "StageMaker.h"

#include <algorithm>

#include "PuzzleFacts.h"
#include "Solver.h"
#include "lib/EquationTable.h"

namespace {

// Draws every slot before checking the counts, so a rejected mix uses as many draws as a good one.
// With four slots, equal weights and each code wanted once, 24 of 256 mixes pass.
bool drawOps(const StageSpec& spec, std::size_t slots, QuizRandom& rng, std::vector<int>& ops) {
  const std::vector<double> weights(spec.opWeights.begin(), spec.opWeights.end());
  ops.resize(slots);
  std::array<int, 4> counts{};
  for (std::size_t i = 0; i < slots; ++i) {
    ops[i] = rng.fnWeighted(weights) + 1;
    ++counts[static_cast<std::size_t>(ops[i] - 1)];
  }
  for (std::size_t c = 0; c < 4; ++c)
    if (counts[c] < spec.opMin[c] || counts[c] > spec.opMax[c]) return false;
  return true;
}

bool answersFit(const StageSpec& spec, const EquationTable& t, Puzzle& p) {
  p.answer.clear();
  int low = 0, zero = 0;
  for (std::size_t k = 0; k < t.fnAnswerCount(); ++k) {
    const auto v = t.fnEvaluate(k, p.number, p.op);
    // No value or a fraction as the final result rejects the candidate; fractions inside an
    // equation are judged in factsFit.
    if (!v || !v->isInteger()) return false;
    const auto a = v->num();
    int lo = spec.answerLo, hi = spec.answerHi;
    // Line bounds can only narrow the general ones: -30 to 49 with a line of -42 to 48 leaves -30
    // to 48.
    if (k < spec.lineBounds.size()) {
      lo = std::max(lo, spec.lineBounds[k].first);
      hi = std::min(hi, spec.lineBounds[k].second);
    }
    if (a < lo || a > hi) return false;
    if (a <= -10) ++low;
    if (a == 0) ++zero;
    p.answer.push_back(static_cast<int>(a));
  }
  return (!spec.lowAnswers || *spec.lowAnswers == low) && (!spec.zeroAnswers || *spec.zeroAnswers == zero);
}

bool factsFit(const StageSpec& spec, const PuzzleFacts& f) {
  if (!f.satisfied || f.fractionalSteps != spec.fractionalSteps) return false;
  if (f.fractionalSteps > 0 && !f.failsTruncating) return false;  // a fractional step must matter
  for (const Rational& q : f.quotients)
    if (q.num() > static_cast<std::int64_t>(spec.maxQuotient) * q.den()) return false;
  return !spec.failsLeftToRight || *spec.failsLeftToRight == f.failsLeftToRight;
}

void drawQuestion(const StageSpec& spec, std::size_t cells, QuizRandom& rng, std::vector<int>& question) {
  // Fixed flags are copied without touching the generator.
  if (!spec.question.empty()) {
    question = spec.question;
    return;
  }
  std::vector<int> order(cells);
  for (std::size_t i = 0; i < cells; ++i) order[i] = static_cast<int>(i);
  rng.fnShuffle(order);
  question.assign(cells, 1);
  // The first cells of the shuffled order become the givens; with givens at 0 every cell stays
  // blank.
  for (int i = 0; i < spec.givens && i < static_cast<int>(cells); ++i) question[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = 0;
}

}  // namespace

std::optional<Puzzle> StageMaker::fnMake(const StageSpec& spec, QuizRandom& rng) {
  const EquationTable* table = EquationTable::fnForMode(spec.mode);
  // An unknown mode gives the same empty result as running out of attempts.
  if (!table) return std::nullopt;
  // Two solutions are enough to tell one from several, and maxSolutions + 1 to show that the bound
  // is broken: a bound of 9 gives 10, no bound gives 2.
  const long limit = std::max(2L, spec.maxSolutions + 1);
  Puzzle p;
  p.mode = spec.mode;
  for (long attempt = 0; attempt < spec.attempts; ++attempt) {
    if (!drawOps(spec, table->fnSlotCount(), rng, p.op)) continue;
    p.number.resize(table->fnCellCount());
    for (int& d : p.number) d = rng.fnIn(1, 9);
    if (!answersFit(spec, *table, p)) continue;
    // Computed before the blanks are drawn, so the same facts serve every try below.
    const PuzzleFacts facts = PuzzleFacts::fnOf(*table, p);
    if (!factsFit(spec, facts)) continue;
    // The blanks: a drawn set may be tried a few times against the solution demands.
    const int tries = spec.question.empty() ? 4 : 1;
    for (int t = 0; t < tries; ++t) {
      drawQuestion(spec, table->fnCellCount(), rng, p.question);
      // A board without a blank leaves nothing to solve.
      if (std::find(p.question.begin(), p.question.end(), 1) == p.question.end()) continue;
      // accept sees the finished puzzle, blanks included, and a refusal here spares the solution
      // count.
      if (spec.accept && !spec.accept(p)) continue;
      if (spec.unique || spec.maxSolutions > 0) {
        const long n = Solver::fnCount(*table, p, limit);
        if (spec.unique && *spec.unique != (n == 1)) continue;
        if (spec.maxSolutions > 0 && n > spec.maxSolutions) continue;
      }
      // Right in 64-bit reals as well as exactly, so that no board computing in doubles rejects
      // the stored digits. Tested last: the committed sets were drawn before this test, and a
      // test placed earlier would change which random draws later candidates get.
      if (facts.failsReal) break;
      return p;
    }
  }
  return std::nullopt;
}
