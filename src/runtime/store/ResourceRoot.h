#pragma once
// Where the app's run-time resources (clips, fonts, music, sound files) are found: the folder that
// holds `resource/`, looked for next to the running program, so a build or an installed copy runs
// from any working folder.
#include <filesystem>

namespace rt {

// $QUIZCUBE_RESOURCE_ROOT when set; else the first of <program folder>/../share/quizcube (the
// installed and the build tree's layout) and <program folder> that holds a `resource` folder. When
// none does, the trace says so and the working folder is used. Found once; setResourceRoot replaces it.
const std::filesystem::path& resourceRoot();
void setResourceRoot(std::filesystem::path root);

// A path below the resource root: resourcePath("resource/clips").
std::filesystem::path resourcePath(const std::filesystem::path& relative);

// The first of the candidate folders above that holds `resource/`, for a program in `programFolder`;
// empty when none does.
std::filesystem::path findResourceRoot(const std::filesystem::path& programFolder);

}  // namespace rt
