// The tournament run draw: a typical run of a few stages per set, and the largest run a
// configuration can give (the bound on a run's stages) drawn from all six sets, which decodes all
// six quiz sets.
#include <benchmark/benchmark.h>

#include "handler/TournamentStageHandler.h"
#include "runtime/trace/Trace.h"

namespace {

void drawRun(benchmark::State& state, const TournamentRunCounts& counts) {
  std::size_t stages = 0;
  for (auto _ : state) {
    TournamentStageHandler::fnSetStageByMode(&counts, [&] { stages = TournamentStageHandler::m_arStage().size(); });
    benchmark::DoNotOptimize(stages);
  }
  state.counters["stages"] = static_cast<double>(stages);
}

void BM_DrawTypicalRun(benchmark::State& state) { drawRun(state, {{2, 2, 2, 2, 1, 1}, {}}); }

void BM_DrawLargestRun(benchmark::State& state) {
  drawRun(state, {{TournamentStageHandler::MAX_STAGES - 5, 1, 1, 1, 1, 1}, {}});
}

BENCHMARK(BM_DrawTypicalRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestRun)->Unit(benchmark::kMillisecond);

}  // namespace
