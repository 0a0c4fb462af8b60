#include "Solver.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lib/EquationEvaluator.h"

namespace {

// One equation, with its feasible tuples folded into prefix tables. The prefix of length L is the
// equation's L lowest-numbered cells (the order in which the search assigns them), encoded base 9.
struct LineIndex {
  std::vector<int> cellsByRank;          // the equation's cells, ascending
  std::vector<int> rankOfPosition;       // equation position -> rank
  std::vector<std::vector<char>> prefix; // prefix[L][code]: some feasible tuple starts so
};

struct Search {
  const Puzzle& puzzle;
  std::vector<LineIndex> lines;
  std::vector<std::vector<std::pair<int, int>>> uses;  // cell -> (line, rank)
  std::vector<int> codes;                             // per line: code of the assigned prefix
  long limit;
  long count = 0;
  static constexpr int powers[] = {1, 9, 81, 729, 6561, 59049, 531441};

  void run(std::size_t cell, long weight) {
    if (count >= limit) return;
    if (cell == puzzle.number.size()) {
      count = std::min(limit, count + weight);
      return;
    }
    if (uses[cell].empty()) {  // a cell in no equation: any digit, if blank
      run(cell + 1, puzzle.question[cell] ? weight * 9 : weight);
      return;
    }
    const int lo = puzzle.question[cell] ? 1 : puzzle.number[cell];
    const int hi = puzzle.question[cell] ? 9 : puzzle.number[cell];
    for (int d = lo; d <= hi && count < limit; ++d) {
      bool ok = true;
      for (auto [k, rank] : uses[cell]) {
        const int code = codes[static_cast<std::size_t>(k)] + (d - 1) * powers[static_cast<std::size_t>(rank)];
        if (!lines[static_cast<std::size_t>(k)].prefix[static_cast<std::size_t>(rank + 1)][static_cast<std::size_t>(code)]) {
          ok = false;
          break;
        }
      }
      if (!ok) continue;
      for (auto [k, rank] : uses[cell]) codes[static_cast<std::size_t>(k)] += (d - 1) * powers[static_cast<std::size_t>(rank)];
      run(cell + 1, weight);
      for (auto [k, rank] : uses[cell]) codes[static_cast<std::size_t>(k)] -= (d - 1) * powers[static_cast<std::size_t>(rank)];
    }
  }
};

// Walks every digit tuple of one equation (given cells fixed), sharing the fold of each prefix,
// and marks the prefixes of the tuples that reach the answer.
void enumerate(const Puzzle& p, const EquationTable::Line& line, const Rational& answer, LineIndex& index,
               std::size_t pos, const EquationEvaluator::Partial& fold, std::vector<int>& digits) {
  const std::size_t n = line.cells.size();
  if (pos == n) {
    const auto value = fold.fnValue();
    if (!value || *value != answer) return;
    // Code by rank: the digit of the r-th lowest cell times 9^r.
    std::vector<int> byRank(n);
    for (std::size_t q = 0; q < n; ++q) byRank[static_cast<std::size_t>(index.rankOfPosition[q])] = digits[q];
    int code = 0, power = 1;
    for (std::size_t r = 0; r < n; ++r, power *= 9) {
      code += (byRank[r] - 1) * power;
      index.prefix[r + 1][static_cast<std::size_t>(code)] = 1;
    }
    index.prefix[0][0] = 1;
    return;
  }
  const std::size_t cell = static_cast<std::size_t>(line.cells[pos]);
  const int lo = p.question[cell] ? 1 : p.number[cell];
  const int hi = p.question[cell] ? 9 : p.number[cell];
  for (int d = lo; d <= hi; ++d) {
    digits[pos] = d;
    if (pos == 0) {
      enumerate(p, line, answer, index, 1, EquationEvaluator::Partial::fnStart(d), digits);
    } else if (const auto next = fold.fnStep(p.op[static_cast<std::size_t>(line.slots[pos - 1])], d)) {
      enumerate(p, line, answer, index, pos + 1, *next, digits);
    }
  }
}

}  // namespace

long Solver::fnCount(const EquationTable& table, const Puzzle& puzzle, long limit) {
  if (puzzle.number.size() != table.fnCellCount() || puzzle.question.size() != table.fnCellCount() ||
      puzzle.op.size() != table.fnSlotCount() || puzzle.answer.size() != table.fnAnswerCount() || limit <= 0)
    return 0;
  Search s{puzzle, {}, std::vector<std::vector<std::pair<int, int>>>(puzzle.number.size()), {}, limit};
  s.codes.assign(table.fnAnswerCount(), 0);
  for (std::size_t k = 0; k < table.fnAnswerCount(); ++k) {
    const EquationTable::Line& line = table.fnLines()[k];
    const std::size_t n = line.cells.size();
    if (n == 0 || n >= std::size(Search::powers)) return 0;
    LineIndex index;
    index.cellsByRank = line.cells;
    std::sort(index.cellsByRank.begin(), index.cellsByRank.end());
    for (int cell : line.cells) {
      const auto at = std::find(index.cellsByRank.begin(), index.cellsByRank.end(), cell);
      index.rankOfPosition.push_back(static_cast<int>(at - index.cellsByRank.begin()));
    }
    index.prefix.resize(n + 1);
    for (std::size_t len = 0; len <= n; ++len) index.prefix[len].assign(static_cast<std::size_t>(s.powers[len]), 0);
    std::vector<int> digits(n);
    enumerate(puzzle, line, Rational(puzzle.answer[k]), index, 0, EquationEvaluator::Partial::fnStart(1), digits);
    if (!index.prefix[0][0]) return 0;  // no tuple reaches this answer
    for (std::size_t r = 0; r < n; ++r)
      s.uses[static_cast<std::size_t>(index.cellsByRank[r])].push_back({static_cast<int>(k), static_cast<int>(r)});
    s.lines.push_back(std::move(index));
  }
  s.run(0, 1);
  return s.count;
}
