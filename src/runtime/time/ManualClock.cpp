/*
 * Moves a stored time forward on request and refuses steps that would take it back.
 */
#include "runtime/time/ManualClock.h"

#include "runtime/trace/Trace.h"

namespace rt {

void ManualClock::advance(double ms) {
  // Written as a negation so that NaN is refused too.
  if (!(ms >= 0)) {
    tracef("ManualClock: refused a step of ", ms, " ms (time never goes backwards)");
    return;
  }
  now_ += ms;
}

void ManualClock::set(double ms) {
  if (!(ms >= now_)) {
    tracef("ManualClock: refused to go from ", now_, " ms back to ", ms, " ms");
    return;
  }
  now_ = ms;
}

}  // namespace rt
