/*
 * Measures each stage once, in fnOf, and answers range queries from the stored results. Stage
 * numbers are 1-based, so stage i sits at index i - 1, and ranges are clamped to the stages that
 * exist.
 */
#include "SetFigures.h"

#include <algorithm>

#include "Solver.h"
#include "lib/EquationTable.h"

SetFigures SetFigures::fnOf(const std::vector<Puzzle>& stages, long limit) {
  SetFigures out;
  for (const Puzzle& p : stages) {
    Stage s;
    s.givens = p.fnGivenCount();
    s.lowAnswers = static_cast<int>(std::count_if(p.answer.begin(), p.answer.end(), [](int a) { return a <= -10; }));
    // Without a board the stage is still stored, with zero solutions and default facts, so later
    // stages keep their numbers.
    if (const EquationTable* t = EquationTable::fnForMode(p.mode)) {
      s.solutions = Solver::fnCount(*t, p, limit);
      s.facts = PuzzleFacts::fnOf(*t, p);
    }
    out.m_stages.push_back(std::move(s));
  }
  return out;
}

// With 3 stages, a range of 0 to 9 covers 1 to 3; a range that misses them all sums to 0.
template <typename F>
long SetFigures::sum(int first, int last, F f) const {
  long total = 0;
  for (int i = std::max(first, 1); i <= last && i <= static_cast<int>(m_stages.size()); ++i)
    total += f(m_stages[static_cast<std::size_t>(i - 1)]);
  return total;
}

// Needs a limit of at least 2 in fnOf: with 1, counting stops at the first solution and every
// solvable stage looks unique.
int SetFigures::fnUnique(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.solutions == 1 ? 1 : 0; }));
}

// The result can't exceed the limit given to fnOf.
long SetFigures::fnMostSolutions(int first, int last) const {
  long most = 0;
  for (int i = std::max(first, 1); i <= last && i <= static_cast<int>(m_stages.size()); ++i)
    most = std::max(most, m_stages[static_cast<std::size_t>(i - 1)].solutions);
  return most;
}

int SetFigures::fnFailingLeftToRight(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.facts.failsLeftToRight ? 1 : 0; }));
}

int SetFigures::fnFailingTruncated(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.facts.failsTruncating ? 1 : 0; }));
}

int SetFigures::fnFractionalSteps(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.facts.fractionalSteps; }));
}

// Counts stages, not steps: one with three fractional steps adds 1 here but 3 in
// fnFractionalSteps.
int SetFigures::fnWithFractionalSteps(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.facts.fractionalSteps > 0 ? 1 : 0; }));
}

int SetFigures::fnLowAnswers(int first, int last) const {
  return static_cast<int>(sum(first, last, [](const Stage& s) { return s.lowAnswers; }));
}
