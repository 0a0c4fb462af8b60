/*
 * Replaces a file in one step by writing a sibling and renaming it over the target; each failure
 * removes the sibling.
 */
#include "runtime/store/StorageFile.h"

#include <fstream>
#include <system_error>

#include "runtime/trace/Trace.h"

namespace rt {

bool StorageFile::replace(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // The error is not checked here: without the folder, opening the temporary file fails below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a late write error, such as a full disk, before the rename.
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      tracef("StorageFile: not written: ", path.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    tracef("StorageFile: not written: ", path.string());
    return false;
  }
  return true;
}

}  // namespace rt
