#pragma once
// Reads a sound file named by a path that may come from outside the app: only a regular file is
// read (a folder, a device or a pipe is refused, since reading one could block the app's thread or
// never end), opened without blocking and checked after opening, so a swap of the path in between
// changes nothing; at most kMaxBytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class SoundFile {
 public:
  SoundFile() = delete;

  // The file's bytes, or none (traced) when it is not a readable regular file or is too large.
  static std::optional<std::vector<std::uint8_t>> read(const std::string& path);
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
};

}  // namespace rt
