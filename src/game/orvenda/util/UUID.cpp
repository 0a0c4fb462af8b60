/*
 * Draws eight random bytes and writes each as two hexadecimal digits, giving the sixteen of an id.
 * The shared object keeps no state between calls.
 */
#include "orvenda/util/UUID.h"

#include <array>
#include <cstddef>
#include <random>

#include "runtime/device/SystemRandom.h"
#include "runtime/trace/Trace.h"

UUID& UUID::instance() {
  static UUID uuid{Token{}};
  return uuid;
}

std::string UUID::gen() const {
  std::array<std::byte, 8> bytes{};
  if (!rt::systemRandom(bytes)) {
    // Still unpredictable: random_device draws on the processor's or the kernel's generator.
    rt::trace("UUID: the system random source failed; using random_device");
    std::random_device device;
    // Refills all eight bytes, so the id does not depend on what the failed call left there.
    for (auto& b : bytes) b = static_cast<std::byte>(device() & 0xff);
  }
  std::string id;
  id.reserve(16);
  for (std::byte b : bytes) {
    // High half first: the byte 0x3A gives "3", then "A".
    id += ALPHA_CHAR_CODES[std::to_integer<unsigned>(b) >> 4];
    id += ALPHA_CHAR_CODES[std::to_integer<unsigned>(b) & 0xf];
  }
  return id;
}
