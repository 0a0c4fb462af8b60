// A committed save to the local store: each save is on disk (write-ahead log, synchronous) before it
// returns. Target: median under 1 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/store/KeyValueStore.h"

namespace {

std::filesystem::path freshFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quizcube-bench-XXXXXX").string();
  return ::mkdtemp(tmpl.data()) ? std::filesystem::path(tmpl) : std::filesystem::temp_directory_path();
}

void BM_StoreSaveInteger(benchmark::State& state) {
  const auto dir = freshFolder();
  {
    rt::KeyValueStore store(dir / "LocalSave.sqlite");
    std::int64_t coins = 200;
    for (auto _ : state) store.save("COIN_RECORD", ++coins);
  }
  std::filesystem::remove_all(dir);
}

// A cell's saved state under one of a stage's many keys, as the board writes it on every digit.
void BM_StoreSaveCellText(benchmark::State& state) {
  const auto dir = freshFolder();
  {
    rt::KeyValueStore store(dir / "LocalSave.sqlite");
    int cell = 0;
    for (auto _ : state) {
      store.save("cube_3_25_" + std::to_string(cell % 40), std::to_string(cell % 9 + 1) + "|0,1,0,0,1,0,0,0,0");
      ++cell;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_StoreSaveInteger)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreSaveCellText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
