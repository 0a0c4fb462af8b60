/*
 * Trims once after painting, at the first long wait.
 */
#include "runtime/render/IdleTrim.h"

#include "runtime/memory/Heap.h"
#include "runtime/render/Painter.h"

namespace rt {

bool IdleTrim::beforeWait(Painter& painter, std::optional<double> msUntilNext) {
  // A 100 ms wait leaves painted_ set.
  if (!painted_ || (msUntilNext && *msUntilNext < kIdleMs)) return false;
  painted_ = false;
  // Frees rasters before the heap trim looks for free pages.
  painter.dropUnshown();
  Heap::trim();
  return true;
}

}  // namespace rt
