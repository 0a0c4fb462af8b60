#pragma once
// Keeps objects alive until the current dispatch has unwound: a handler may discard the object whose
// call is still on the stack (the section host replacing the section that asked for it).
#include <memory>

namespace rt {

// Holds the object until the host next drains the queue.
void releaseLater(std::shared_ptr<void> object);
// Lets go of everything held; hosts call it after each input event and the scheduler after each run,
// never from inside a dispatch. Objects released while draining are let go in the same call.
void drainReleased();

}  // namespace rt
