#pragma once
// Where the app keeps its per-user data.
#include <filesystem>

namespace rt {

// $QUIZCUBE_DATA_DIR when set (tests point it at a temporary folder), else $XDG_DATA_HOME/quizcube,
// else ~/.local/share/quizcube. The folder is not created here.
std::filesystem::path dataDirectory();

}  // namespace rt
