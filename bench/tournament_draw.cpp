// The tournament run draw: a typical run of a few stages per set, and the largest run any
// configuration can ask for (every stage of all six sets), which decodes all six quiz sets.
#include <benchmark/benchmark.h>

#include "db/QuizJSON.h"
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
  drawRun(state, {{QuizJSON_Easy::fnGetTotalStage(), QuizJSON_Normal::fnGetTotalStage(), QuizJSON_Hard::fnGetTotalStage(),
                   QuizJSON_Expert::fnGetTotalStage(), QuizJSON_Master::fnGetTotalStage(), QuizJSON_Hell::fnGetTotalStage()},
                  {}});
}

BENCHMARK(BM_DrawTypicalRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestRun)->Unit(benchmark::kMillisecond);

}  // namespace
