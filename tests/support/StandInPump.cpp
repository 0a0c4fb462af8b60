/*
 * Alternates real sleeps with scheduler advances on the calling thread until a condition holds or
 * a steady-clock deadline passes.
 */
#include "support/StandInPump.h"

#include <chrono>
#include <thread>

#include "runtime/time/Scheduler.h"

bool StandInPump::until(const std::function<bool()>& done, int realMs, double stepMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
  // Tested before the deadline, so a `realMs` of 0 still gives true when `done` already holds.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rt::Scheduler::instance().advance(stepMs);
  }
  return true;
}

void StandInPump::forMs(int realMs, double stepMs) { until([] { return false; }, realMs, stepMs); }
