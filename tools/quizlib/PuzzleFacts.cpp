/*
 * Measures one puzzle against its board: each equation's digits and operators are gathered through
 * the table's cell and slot indices, then put through the alternative readings. A failure flag,
 * once set by one equation, stays set for the puzzle.
 */
#include "PuzzleFacts.h"

#include "AltEvaluation.h"

PuzzleFacts PuzzleFacts::fnOf(const EquationTable& table, const Puzzle& puzzle) {
  PuzzleFacts f;
  f.satisfied = table.fnSatisfies(puzzle.number, puzzle.op, puzzle.answer);
  for (std::size_t k = 0; k < table.fnAnswerCount(); ++k) {
    const EquationTable::Line& line = table.fnLines()[k];
    std::vector<int> digits, ops;
    for (int c : line.cells) digits.push_back(puzzle.number.at(static_cast<std::size_t>(c)));
    for (int s : line.slots) ops.push_back(puzzle.op.at(static_cast<std::size_t>(s)));
    const Rational answer(k < puzzle.answer.size() ? puzzle.answer[k] : 0);
    for (const Rational& q : AltEvaluation::fnDivisionSteps(digits, ops)) {
      f.quotients.push_back(q);
      if (!q.isInteger()) ++f.fractionalSteps;
    }
    const auto ltr = AltEvaluation::fnLeftToRight(digits, ops);
    // A reading with no result counts as a miss.
    if (!ltr || *ltr != answer) f.failsLeftToRight = true;
    const auto real = AltEvaluation::fnReal(digits, ops);
    // The comparison has no tolerance, so a rounding error in the last bit also counts as a miss.
    if (!real || *real != static_cast<double>(answer.num())) f.failsReal = true;
    const auto trunc = AltEvaluation::fnTruncating(digits, ops);
    if (!trunc || Rational(*trunc) != answer) f.failsTruncating = true;
  }
  return f;
}
