/*
 * Fills the buffer in a loop, since one getrandom() call may give fewer bytes than asked or be
 * interrupted by a signal.
 */
#include "runtime/device/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <fstream>

namespace rt {

bool systemRandom(std::span<std::byte> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  if (done == out.size()) return true;
  // Starts over from the first byte, replacing what getrandom() had written.
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  urandom.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return urandom.gcount() == static_cast<std::streamsize>(out.size());
}

}  // namespace rt
