// The solution counter on the boards with the most blanks: a 4 x 3 board with all twelve cells
// blank, the H and hash boards with every cell blank, stopped at 2 (the uniqueness test) and
// counted in full.
#include <benchmark/benchmark.h>

#include "Solver.h"
#include "lib/EquationTable.h"

namespace {

Puzzle fullBlank(int mode, std::vector<int> number, std::vector<int> op) {
  const EquationTable& t = *EquationTable::fnForMode(mode);
  Puzzle p{mode, std::move(number), std::move(op), {}, std::vector<int>(t.fnCellCount(), 1)};
  for (std::size_t k = 0; k < t.fnAnswerCount(); ++k)
    p.answer.push_back(static_cast<int>(t.fnEvaluate(k, p.number, p.op)->num()));
  return p;
}

const Puzzle& grid4x3() {
  static const Puzzle p = fullBlank(8, {7, 3, 2, 5, 9, 4, 6, 1, 8, 2, 3, 4},
                                    {2, 3, 1, 3, 2, 1, 3, 3, 2, 1, 2, 3, 1, 2, 1, 3, 2});
  return p;
}
const Puzzle& hShape() {
  static const Puzzle p = fullBlank(10, {5, 8, 3, 4, 2, 6, 7, 1}, {1, 2, 2, 3, 1, 2, 1});
  return p;
}
const Puzzle& hash() {
  static const Puzzle p = fullBlank(11, {5, 8, 3, 4, 2, 6, 7, 1}, {1, 2, 1, 2, 3, 1, 2, 3, 4});
  return p;
}

void run(benchmark::State& state, const Puzzle& p, long limit) {
  const EquationTable& t = *EquationTable::fnForMode(p.mode);
  for (auto _ : state) benchmark::DoNotOptimize(Solver::fnCount(t, p, limit));
  state.counters["solutions"] = static_cast<double>(Solver::fnCount(t, p, limit));
}

void BM_Grid4x3TwelveBlanksUpTo2(benchmark::State& s) { run(s, grid4x3(), 2); }
void BM_Grid4x3TwelveBlanksAll(benchmark::State& s) { run(s, grid4x3(), 1'000'000'000); }
void BM_HShapeAllBlankAll(benchmark::State& s) { run(s, hShape(), 1'000'000'000); }
void BM_HashAllBlankAll(benchmark::State& s) { run(s, hash(), 1'000'000'000); }

}  // namespace

BENCHMARK(BM_Grid4x3TwelveBlanksUpTo2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grid4x3TwelveBlanksAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HShapeAllBlankAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashAllBlankAll)->Unit(benchmark::kMicrosecond);
