#pragma once
// How the process's heap hands memory back: large blocks (pictures, rasters, frames) get pages of
// their own that go back to the system when freed, and the heap's free pages are returned after a
// screen's worth of objects has gone.
namespace rt {

class Heap {
 public:
  // Sets the allocator's policy for this process; hosts call it once at start.
  static void configure();
  // Gives the heap's free pages back to the system.
  static void trim();

  static constexpr int kOwnPagesFrom = 64 * 1024;  // bytes; a block this large is mapped on its own

  Heap() = delete;
};

}  // namespace rt
