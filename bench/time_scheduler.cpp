// Cost of the scheduler's bookkeeping: a second of app time with many timers, and a second of
// frames with many tweens running.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/event/Owner.h"
#include "runtime/time/ManualClock.h"
#include "runtime/time/Scheduler.h"
#include "runtime/tween/Tween.h"

namespace {

struct Target : rt::Owner {
  double value = 0;
};

void onHandMovedClock() {
  auto& s = rt::Scheduler::instance();
  s.reset();
  s.setClock(std::make_shared<rt::ManualClock>());
}

// One second with `n` repeating 50 ms timers and as many one-shots posted along the way.
void SecondOfTimers(benchmark::State& state) {
  onHandMovedClock();
  auto& s = rt::Scheduler::instance();
  rt::Owner owner;
  long ticks = 0;
  for (int i = 0; i < state.range(0); ++i) {
    s.every(owner, 50, [&] {
      ++ticks;
      s.post(owner, [&] { ++ticks; });
    });
  }
  for (auto _ : state) s.advance(1000);
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(ticks);
  s.reset();
}
BENCHMARK(SecondOfTimers)->Arg(10)->Arg(100)->Arg(1000);

// One second of frames with `n` tweens of one property each, restarted as they end.
void SecondOfTweens(benchmark::State& state) {
  onHandMovedClock();
  std::vector<std::unique_ptr<Target>> targets;
  for (int i = 0; i < state.range(0); ++i) targets.push_back(std::make_unique<Target>());
  auto tweenAll = [&] {
    for (auto& t : targets) {
      Target* p = t.get();
      rt::Tween::to(rt::TweenTarget::of(*p), 1,
                    {{"value", [p] { return p->value; }, [p](double v) { p->value = v; }, p->value + 1}},
                    "easeOutElastic");
    }
  };
  for (auto _ : state) {
    tweenAll();
    rt::Scheduler::instance().advance(1000);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 60);
  rt::Scheduler::instance().reset();
}
BENCHMARK(SecondOfTweens)->Arg(10)->Arg(100);

}  // namespace
