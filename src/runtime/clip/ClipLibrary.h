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
  // The game's clips. Unless load() was called first, the first look-up loads the resource root's
  // resource/clips.
  static ClipLibrary& instance();

  // Replaces what was loaded with the folder's clips. Every fault (a file that is not JSON, a bad
  // field, an unknown symbol placed, a cycle of symbols placed in each other) is traced and its part
  // left out; returns the number of faults, 0 for a clean load.
  int load(const std::filesystem::path& folder);

  // A new clip of the symbol, on its first frame, named after nothing (owners name it if they need).
  // An unknown name is traced and gives an empty clip of one frame.
  std::shared_ptr<Clip> make(std::string_view name);

  bool has(std::string_view name);
  // The compiled symbol, or null.
  const ClipSymbol* symbol(std::string_view name);
  std::vector<std::string> names();

 private:
  int link();
  const ClipSymbol* find(std::string_view name) const;
  void ensureLoaded();

  using Symbols = std::map<std::string, ClipSymbol, std::less<>>;

  bool loaded_ = false;

  ClipStyle style_;
  // Shared with the clips made of them, which make their frames when those first show: a clip made
  // before a later load keeps the symbols it was made of.
  std::shared_ptr<Symbols> symbols_ = std::make_shared<Symbols>();
};

}  // namespace rt
