/*
 * Draws uniform reals from a replacement function when one is set, otherwise from a generator
 * built on first use, and clamps either result into [0, 1). Replacing the source leaves the
 * generator's state alone, so it later continues where it stopped.
 */
#include "lib/UniformRandom.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

#include "runtime/device/SystemRandom.h"
#include "runtime/trace/Trace.h"

namespace {

std::mt19937_64 makeGenerator() {
  std::array<std::byte, 8> bytes{};
  std::uint64_t seed = 0;
  if (rt::systemRandom(bytes)) {
    std::memcpy(&seed, bytes.data(), sizeof seed);
  } else {
    rt::trace("UniformRandom: the system random source failed; seeding from random_device");
    std::random_device device;
    // Two draws of random_device fill the upper and lower halves of the 64-bit seed.
    seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }
  return std::mt19937_64(seed);
}

std::function<double()>& replacement() {
  static std::function<double()> source;
  return source;
}

}  // namespace

double UniformRandom::fnNext() {
  double u = 0;
  if (const auto& source = replacement()) {
    u = source();
  } else {
    static std::mt19937_64 generator = makeGenerator();
    u = std::generate_canonical<double, 53>(generator);
  }
  if (!(u >= 0)) return 0;  // NaN too
  // The largest double below 1 stands in for 1 and above, keeping the upper bound open.
  return u < 1 ? u : std::nextafter(1.0, 0.0);
}

void UniformRandom::fnReplace(std::function<double()> source) { replacement() = std::move(source); }
