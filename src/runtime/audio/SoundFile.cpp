#include "runtime/audio/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/trace/Trace.h"

namespace rt {

namespace {
// Closes the descriptor when the read is done, whichever way it ends.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

std::optional<std::vector<std::uint8_t>> SoundFile::read(const std::string& path) {
  // O_NONBLOCK: opening a pipe would otherwise wait for a writer; a regular file ignores the flag.
  const Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    tracef("audio: cannot open ", path, " (", std::strerror(errno), ")");
    return std::nullopt;
  }
  const auto tooLarge = [&] {
    tracef("audio: ", path, " is larger than a sound may be");
    return std::nullopt;
  };
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    tracef("audio: ", path, " is not a regular file");
    return std::nullopt;
  }
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxBytes) return tooLarge();
  // Read to the end rather than to the size found: the file may grow or shrink meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(got + 4096);
    const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      tracef("audio: cannot read ", path, " (", std::strerror(errno), ")");
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
    if (got > kMaxBytes) return tooLarge();
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace rt
