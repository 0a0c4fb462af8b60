// Entry point of every test program: the app's per-user data folder points at a fresh temporary
// folder, so no test reads or writes a real player's store, and trace lines go to standard error in
// the release build too, as they do in the debug build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/trace/Trace.h"

int main(int argc, char** argv) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quizcube-test-XXXXXX").string();
  if (char* dir = ::mkdtemp(tmpl.data())) ::setenv("QUIZCUBE_DATA_DIR", dir, 1);
  ::setenv(rt::kTraceEnv, "1", 0);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  if (const char* dir = std::getenv("QUIZCUBE_DATA_DIR")) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  return rc;
}
