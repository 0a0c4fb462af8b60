// Decoding the largest quiz set compiled into the app (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "db/QuizDB.h"
#include "db/QuizJSON.h"

namespace {

void BM_DecodeLargestQuizSet(benchmark::State& state) {
  const std::array<std::string_view, 11> texts{
      QuizJSON_Easy::value,     QuizJSON_Normal::value,  QuizJSON_Hard::value,     QuizJSON_Expert::value,
      QuizJSON_Master::value,   QuizJSON_VeryEasy::value, QuizJSON_Hell::value,    QuizJSON_Inferno::value,
      QuizJSON_Special1::value, QuizJSON_Special2::value, QuizJSON_Special3::value};
  // Size here is text length in bytes, not the number of stages; on a tie the earlier entry wins.
  // The array has eleven entries, so the iterator can be dereferenced.
  const std::string_view largest =
      *std::max_element(texts.begin(), texts.end(), [](auto a, auto b) { return a.size() < b.size(); });
  // An empty longest text means all the others are empty too.
  if (largest.empty()) {
    state.SkipWithError("no quiz set is compiled in");
    return;
  }
  int count = 0;
  for (auto _ : state) {
    // The callback overwrites count instead of adding to it, so the reported stages do not grow
    // with the iterations.
    QuizDB::fnGetInstance().fnQuizJSONDecode(largest, [&](int n) { count = n; });
    benchmark::DoNotOptimize(count);
  }
  state.counters["stages"] = count;
  state.counters["bytes"] = static_cast<double>(largest.size());
}
BENCHMARK(BM_DecodeLargestQuizSet)->Unit(benchmark::kMillisecond);

}  // namespace
