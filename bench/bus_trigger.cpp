// One trigger on the bus with ten handlers registered under its key.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "event/QXEvent.h"
#include "orvenda/util/EventManager.h"

namespace {

struct Counter : rt::Owner {
  std::int64_t total = 0;
  void onCoinChange(rt::Event& e) {
    // get_if gives null when the argument holds another type, so such an event adds nothing to the
    // total. The cast is unchecked, so only KyBasicEvent objects may arrive under this key.
    if (const auto* n = std::get_if<std::int64_t>(&static_cast<KyBasicEvent&>(e).m_eventArgs)) total += *n;
  }
};

void BM_BusTriggerTenHandlers(benchmark::State& state) {
  EventManager& bus = EventManager::instance();
  bus.destroy();
  std::array<Counter, 10> counters;
  for (auto& c : counters) bus.register_(QXEvent::QX_COIN_CHANGE_EVENT, {&c, &Counter::onCoinChange});
  // Built once outside the loop, so each iteration times the trigger alone.
  QXEvent change(QXEvent::QX_COIN_CHANGE_EVENT);
  change.m_eventArgs = 1;
  for (auto _ : state) bus.trigger(change);
  benchmark::DoNotOptimize(counters[9].total);
  bus.destroy();
}

}  // namespace

BENCHMARK(BM_BusTriggerTenHandlers);
