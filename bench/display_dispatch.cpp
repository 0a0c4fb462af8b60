// A bubbling event dispatched on the deepest node of a ten-deep tree with a listener on every level.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/display/Container.h"

namespace {

struct Counter : rt::Owner {
  long calls = 0;
  void onPing(rt::Event&) { ++calls; }
};

void BM_DispatchThroughTenLevels(benchmark::State& state) {
  Counter counter;
  std::vector<std::shared_ptr<rt::Container>> levels{std::make_shared<rt::Container>()};
  for (int i = 1; i < 10; ++i) levels.push_back(levels.back()->addChild(std::make_shared<rt::Container>()));
  for (const auto& level : levels) level->addEventListener("ping", rt::Handler<rt::Event&>(&counter, &Counter::onPing));
  rt::Container& leaf = *levels.back();
  for (auto _ : state) {
    rt::Event e("ping", true);
    leaf.dispatchEvent(e);
  }
  benchmark::DoNotOptimize(counter.calls);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchThroughTenLevels);

}  // namespace
