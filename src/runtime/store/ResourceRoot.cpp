/*
 * Settles on one resource folder at first use and keeps it for the process; relative paths are
 * then joined to it. A folder set beforehand means the search never runs.
 */
#include "runtime/store/ResourceRoot.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {
std::optional<std::filesystem::path>& root() {
  static std::optional<std::filesystem::path> r;
  return r;
}

// The error code makes a missing or unreadable folder count as false instead of throwing.
bool holdsResources(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder / "resource", ec);
}

// The running program's folder, read from the process's own link; empty where there is none.
std::filesystem::path programFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path locate() {
  // The variable is taken as it stands, without looking for `resource` inside it.
  if (const char* env = std::getenv("QUIZCUBE_RESOURCE_ROOT"); env && *env) return env;
  const auto program = programFolder();
  if (auto found = findResourceRoot(program); !found.empty()) return found;
  tracef("resources: no resource folder near the program (", program.string(), "); using the working folder");
  return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path findResourceRoot(const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return {};
  // For a program in /opt/app/bin the first candidate normalizes to /opt/app/share/quizcube, which
  // wins over /opt/app/bin when both hold resources.
  for (const auto& candidate : {programFolder / ".." / "share" / "quizcube", programFolder}) {
    if (holdsResources(candidate)) return candidate.lexically_normal();
  }
  return {};
}

const std::filesystem::path& resourceRoot() {
  if (!root()) root() = locate();
  return *root();
}

void setResourceRoot(std::filesystem::path r) { root() = std::move(r); }

std::filesystem::path resourcePath(const std::filesystem::path& relative) { return resourceRoot() / relative; }

}  // namespace rt
