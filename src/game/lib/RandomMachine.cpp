#include "lib/RandomMachine.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "lib/UniformRandom.h"
#include "runtime/trace/Trace.h"

std::vector<int> RandomMachine::fnGetRanArray(const std::vector<int>& ar, int nRan) {
  if (nRan > 0 && static_cast<std::size_t>(nRan) > ar.size()) {
    rt::tracef("fnGetRanArray nRan: ", nRan, " > ar.length:", ar.size());
    return ar;
  }
  if (nRan <= 0) return {};
  // The elements not drawn yet stand in rest[taken, size): a draw takes one of them with index
  // floor(u x remaining), each equally likely, and swaps it to the front of the rest.
  std::vector<int> rest = ar;
  const auto count = static_cast<std::size_t>(nRan);
  for (std::size_t taken = 0; taken < count; ++taken) {
    const std::size_t remaining = rest.size() - taken;
    auto pick = static_cast<std::size_t>(std::floor(UniformRandom::fnNext() * static_cast<double>(remaining)));
    if (pick >= remaining) pick = remaining - 1;
    std::swap(rest[taken], rest[taken + pick]);
  }
  rest.resize(count);
  return rest;
}
