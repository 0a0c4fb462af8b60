#pragma once
// Writes a file whole: the bytes go to a temporary file beside it, which then replaces the file, so
// a reader never finds half a file. Missing folders are made.
#include <filesystem>
#include <string_view>

namespace rt {

class StorageFile {
 public:
  StorageFile() = delete;

  // False, traced, when the file could not be written; an earlier file of the name is then kept.
  static bool replace(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace rt
