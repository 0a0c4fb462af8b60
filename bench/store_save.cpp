// A committed save to the local store: each save is on disk (write-ahead log, synchronous) before it
// returns. Target: median under 1 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/store/KeyValueStore.h"

namespace {

// A folder of its own for each run, removed afterwards.
class FreshFolder {
 public:
  FreshFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quizcube-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~FreshFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  bool ok() const { return !path_.empty(); }
  std::filesystem::path file() const { return path_ / "LocalSave.sqlite"; }

 private:
  std::filesystem::path path_;
};

void BM_StoreSaveInteger(benchmark::State& state) {
  const FreshFolder dir;
  if (!dir.ok()) return state.SkipWithError("no temporary folder");
  rt::KeyValueStore store(dir.file());
  std::int64_t coins = 200;
  for (auto _ : state) store.save("COIN_RECORD", ++coins);
}

// A cell's saved state under one of a stage's many keys, as the board writes it on every digit.
void BM_StoreSaveCellText(benchmark::State& state) {
  const FreshFolder dir;
  if (!dir.ok()) return state.SkipWithError("no temporary folder");
  rt::KeyValueStore store(dir.file());
  int cell = 0;
  for (auto _ : state) {
    store.save("cube_3_25_" + std::to_string(cell % 40), std::to_string(cell % 9 + 1) + "|0,1,0,0,1,0,0,0,0");
    ++cell;
  }
}

}  // namespace

BENCHMARK(BM_StoreSaveInteger)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreSaveCellText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
