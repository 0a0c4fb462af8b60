// A committed save to the local store: each save is in the write-ahead log before it returns (a
// wake-up syncs the log to the disk within the second; none runs here). Target: median under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/store/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {

void BM_StoreSaveInteger(benchmark::State& state) {
  const TempFolder dir;
  if (!dir.ok()) return state.SkipWithError("no temporary folder");
  rt::KeyValueStore store(dir.path() / "LocalSave.sqlite");
  std::int64_t coins = 200;
  for (auto _ : state) store.save("COIN_RECORD", ++coins);
}

// A cell's saved state under one of a stage's many keys, as the board writes it on every digit.
void BM_StoreSaveCellText(benchmark::State& state) {
  const TempFolder dir;
  if (!dir.ok()) return state.SkipWithError("no temporary folder");
  rt::KeyValueStore store(dir.path() / "LocalSave.sqlite");
  int cell = 0;
  for (auto _ : state) {
    store.save("cube_3_25_" + std::to_string(cell % 40), std::to_string(cell % 9 + 1) + "|0,1,0,0,1,0,0,0,0");
    ++cell;
  }
}

}  // namespace

BENCHMARK(BM_StoreSaveInteger)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreSaveCellText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
