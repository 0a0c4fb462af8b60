/*
 * Picks the per-user data folder from the environment anew at each call, without touching the
 * disk.
 */
#include "runtime/store/DataDirectory.h"

#include <cstdlib>

namespace rt {
namespace {
// Treats a variable set to nothing as unset, so the next choice is tried.
const char* env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}
}  // namespace

std::filesystem::path dataDirectory() {
  if (const char* dir = env("QUIZCUBE_DATA_DIR")) return dir;
  if (const char* xdg = env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "quizcube";
  if (const char* home = env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "quizcube";
  return std::filesystem::path(".") / "quizcube";
}

}  // namespace rt
