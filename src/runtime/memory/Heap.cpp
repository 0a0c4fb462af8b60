#include "runtime/memory/Heap.h"

#include <malloc.h>

namespace rt {

void Heap::configure() {
  // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, and
  // later pictures and rasters would come from the heap and leave it fragmented.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, 4 * kOwnPagesFrom);
  // One thread runs the game; helper threads (name look-ups, audio) share one more arena.
  mallopt(M_ARENA_MAX, 2);
}

void Heap::trim() { malloc_trim(0); }

}  // namespace rt
