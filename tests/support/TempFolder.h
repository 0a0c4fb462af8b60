#pragma once
// A fresh folder under the system's temporary folder, removed with all it holds when the object
// goes. As the data folder, it is where the game keeps its store (QUIZCUBE_DATA_DIR) from then on.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
 public:
  enum class Use { Plain, DataFolder };

  explicit TempFolder(Use use = Use::Plain) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quizcube-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return;
    path_ = tmpl;
    if (use == Use::DataFolder) ::setenv("QUIZCUBE_DATA_DIR", tmpl.c_str(), 1);
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // False when the folder could not be made.
  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
