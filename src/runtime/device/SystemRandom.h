#pragma once
// Random bytes from the operating system's random source.
#include <cstddef>
#include <span>

namespace rt {

// Fills `out` from getrandom(), or /dev/urandom where that is missing; false when neither answers.
bool systemRandom(std::span<std::byte> out);

}  // namespace rt
