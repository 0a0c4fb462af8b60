/*
 * Reports elapsed time as a double, so fractions of a millisecond are kept.
 */
#include "runtime/time/SteadyClock.h"

namespace rt {

double SteadyClock::nowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace rt
