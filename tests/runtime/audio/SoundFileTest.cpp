// Reading sound files named from outside: regular files only, never waiting on a pipe or device,
// and never more than a sound may hold.
#include "runtime/audio/SoundFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path dataDir() { return std::getenv("QUIZCUBE_DATA_DIR"); }

TEST(SoundFile, ReadsARegularFileWholeAlsoThroughALink) {
  const auto file = dataDir() / "bytes.ogg";
  std::ofstream(file, std::ios::binary) << std::string("Ogg\0S", 5);
  const auto link = dataDir() / "link.ogg";
  std::filesystem::create_symlink(file, link);
  for (const auto& path : {file, link}) {
    const auto bytes = rt::SoundFile::read(path.string());
    ASSERT_TRUE(bytes) << path;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("Ogg\0S", 5));
  }
}

TEST(SoundFile, RefusesWhatIsNotARegularFileOfASoundsSize) {
  const auto pipe = dataDir() / "pipe.ogg";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // opened plainly it would wait for a writer
  const auto huge = dataDir() / "huge.ogg";
  std::ofstream(huge, std::ios::binary).close();
  std::filesystem::resize_file(huge, rt::SoundFile::kMaxBytes + 1);  // sparse: takes no disk
  const auto folder = dataDir() / "folder.ogg";
  std::filesystem::create_directory(folder);
  for (const auto& path : {dataDir() / "missing.ogg", folder, pipe, huge, std::filesystem::path("/dev/zero")}) {
    EXPECT_FALSE(rt::SoundFile::read(path.string())) << path;
  }
}

}  // namespace
