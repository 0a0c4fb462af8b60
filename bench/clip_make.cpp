// Making drawn clips by name: the button toggles and the quit dialog, as screens make them.
#include <benchmark/benchmark.h>

#include "runtime/clip/ClipLibrary.h"
#include "runtime/store/ResourceRoot.h"

namespace {

rt::ClipLibrary& library() {
  static rt::ClipLibrary lib = [] {
    rt::ClipLibrary l;
    l.load(rt::resourcePath("resource/clips"));
    return l;
  }();
  return lib;
}

void BM_MakeToggle(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(library().make("QX_Btn_Sound_On"));
}
BENCHMARK(BM_MakeToggle);

void BM_MakeQuitDialog(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(library().make("QX_Exit_Panel"));
}
BENCHMARK(BM_MakeQuitDialog);

void BM_LoadFolder(benchmark::State& state) {
  for (auto _ : state) {
    rt::ClipLibrary l;
    benchmark::DoNotOptimize(l.load(rt::resourcePath("resource/clips")));
  }
}
BENCHMARK(BM_LoadFolder);

}  // namespace
