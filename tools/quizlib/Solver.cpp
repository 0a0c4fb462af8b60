#include "Solver.h"

#include <algorithm>
#include <array>
#include <optional>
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

  void run(std::size_t cell) {
    if (count >= limit) return;
    if (cell == puzzle.number.size()) {
      ++count;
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
      run(cell + 1);
      for (auto [k, rank] : uses[cell]) codes[static_cast<std::size_t>(k)] -= (d - 1) * powers[static_cast<std::size_t>(rank)];
    }
  }
};

// Marks the prefixes of one feasible tuple (digits in equation order).
void mark(LineIndex& index, const std::array<int, 8>& digits, std::size_t n) {
  std::array<int, 8> byRank{};
  for (std::size_t q = 0; q < n; ++q) byRank[static_cast<std::size_t>(index.rankOfPosition[q])] = digits[q];
  int code = 0, power = 1;
  for (std::size_t r = 0; r < n; ++r, power *= 9) {
    code += (byRank[r] - 1) * power;
    index.prefix[r + 1][static_cast<std::size_t>(code)] = 1;
  }
  index.prefix[0][0] = 1;
}

// The last digit that could close `fold` with operator `op` at `answer`, found by solving the
// closing step (sum + term o d) for d; none when no digit 1 to 9 can. The caller confirms it with
// the evaluator itself, so only the search is shortened, never the judgement.
std::optional<int> closingDigit(const EquationEvaluator::Partial& fold, int op, const Rational& answer) {
  const auto value = fold.fnValue();                 // sum + term
  const auto sumStep = fold.fnStep(3, 0);            // term x 0 leaves the closed sum
  const auto sum = sumStep ? sumStep->fnValue() : std::nullopt;
  if (!value || !sum) return std::nullopt;
  std::optional<Rational> d;
  switch (op) {
    case 1: d = answer.fnSub(*value); break;         // value + d
    case 2: d = value->fnSub(answer); break;         // value - d
    case 3:                                          // sum + term x d
    case 4: {                                        // sum + term / d
      const auto term = value->fnSub(*sum);
      const auto rest = answer.fnSub(*sum);
      if (!term || !rest) return std::nullopt;
      d = op == 3 ? rest->fnDiv(*term) : term->fnDiv(*rest);
      break;
    }
    default: return std::nullopt;
  }
  if (!d || !d->isInteger() || d->num() < 1 || d->num() > 9) return std::nullopt;
  return static_cast<int>(d->num());
}

// Walks the digit tuples of one equation (given cells fixed), sharing the fold of each prefix and
// solving for the last digit, and marks the prefixes of the tuples that reach the answer.
void enumerate(const Puzzle& p, const EquationTable::Line& line, const Rational& answer, LineIndex& index,
               std::size_t pos, const std::optional<EquationEvaluator::Partial>& fold, std::array<int, 8>& digits) {
  const std::size_t n = line.cells.size();
  const std::size_t cell = static_cast<std::size_t>(line.cells[pos]);
  const bool blank = p.question[cell] != 0;
  int lo = blank ? 1 : p.number[cell], hi = blank ? 9 : p.number[cell];
  const int op = pos ? p.op[static_cast<std::size_t>(line.slots[pos - 1])] : 0;
  if (pos + 1 == n && pos > 0) {  // the last digit: solve for it instead of trying nine
    const auto d = closingDigit(*fold, op, answer);
    if (!d || *d < lo || *d > hi) return;
    lo = hi = *d;
  }
  for (int d = lo; d <= hi; ++d) {
    digits[pos] = d;
    const auto next = pos ? fold->fnStep(op, d) : std::optional(EquationEvaluator::Partial::fnStart(d));
    if (!next) continue;
    if (pos + 1 < n) {
      enumerate(p, line, answer, index, pos + 1, next, digits);
    } else if (const auto value = next->fnValue(); value && *value == answer) {
      mark(index, digits, n);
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
    if (n == 0 || n > 8 || n >= std::size(Search::powers)) return 0;
    LineIndex index;
    index.cellsByRank = line.cells;
    std::sort(index.cellsByRank.begin(), index.cellsByRank.end());
    for (int cell : line.cells) {
      const auto at = std::find(index.cellsByRank.begin(), index.cellsByRank.end(), cell);
      index.rankOfPosition.push_back(static_cast<int>(at - index.cellsByRank.begin()));
    }
    index.prefix.resize(n + 1);
    for (std::size_t len = 0; len <= n; ++len) index.prefix[len].assign(static_cast<std::size_t>(s.powers[len]), 0);
    std::array<int, 8> digits{};
    enumerate(puzzle, line, Rational(puzzle.answer[k]), index, 0, std::nullopt, digits);
    if (!index.prefix[0][0]) return 0;  // no tuple reaches this answer
    for (std::size_t r = 0; r < n; ++r)
      s.uses[static_cast<std::size_t>(index.cellsByRank[r])].push_back({static_cast<int>(k), static_cast<int>(r)});
    s.lines.push_back(std::move(index));
  }
  s.run(0);
  return s.count;
}
