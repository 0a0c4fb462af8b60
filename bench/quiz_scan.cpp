// The stage-count scans of all eleven quiz sets, as the mode board runs them (target: under 50 us).
#include <benchmark/benchmark.h>

#include "db/QuizJSON.h"

namespace {

void BM_ScanAllElevenQuizSets(benchmark::State& state) {
  int total = 0;
  for (auto _ : state) {
    total = QuizJSON_Easy::fnGetTotalStage() + QuizJSON_Normal::fnGetTotalStage() +
            QuizJSON_Hard::fnGetTotalStage() + QuizJSON_Expert::fnGetTotalStage() +
            QuizJSON_Master::fnGetTotalStage() + QuizJSON_VeryEasy::fnGetTotalStage() +
            QuizJSON_Hell::fnGetTotalStage() + QuizJSON_Inferno::fnGetTotalStage() +
            QuizJSON_Special1::fnGetTotalStage() + QuizJSON_Special2::fnGetTotalStage() +
            QuizJSON_Special3::fnGetTotalStage();
    benchmark::DoNotOptimize(total);
  }
  state.counters["stages"] = total;
}
BENCHMARK(BM_ScanAllElevenQuizSets)->Unit(benchmark::kMicrosecond);

}  // namespace
