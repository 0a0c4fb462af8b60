#pragma once
// The drawn-clip library: loads the clip files of a folder (style.json and the symbol files) and
// makes a clip by its linkage name, with every frame and named child.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip/ClipStyle.h"
#include "runtime/clip/ClipSymbol.h"
#include "runtime/display/Clip.h"

namespace rt {

class ClipLibrary {
 public:
  static ClipLibrary& instance();

  // Replaces what was loaded with the folder's clips. Every fault (a file that is not JSON, a bad
  // field, an unknown symbol placed, a cycle of symbols placed in each other) is traced and its part
  // left out; returns the number of faults, 0 for a clean load.
  int load(const std::filesystem::path& folder);

  // A new clip of the symbol, on its first frame, named after nothing (owners name it if they need).
  // An unknown name is traced and gives an empty clip of one frame.
  std::shared_ptr<Clip> make(std::string_view name) const;

  bool has(std::string_view name) const;
  // The compiled symbol, or null.
  const ClipSymbol* symbol(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  int link();

  ClipStyle style_;
  std::map<std::string, ClipSymbol, std::less<>> symbols_;
};

}  // namespace rt
