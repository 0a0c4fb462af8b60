// Where the game finds its resources: beside its program in the installed layout, or in the
// program's own folder; and the test programs themselves find the build tree's resources.
#include "runtime/store/ResourceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class ResourceRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "resource-root-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ResourceRootTest, TheInstalledLayoutComesBeforeTheProgramsOwnFolder) {
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  EXPECT_TRUE(rt::findResourceRoot(bin).empty());

  fs::create_directories(bin / "resource");
  EXPECT_EQ(rt::findResourceRoot(bin), bin.lexically_normal());

  fs::create_directories(dir_ / "share" / "quizcube" / "resource");
  EXPECT_EQ(rt::findResourceRoot(bin), (dir_ / "share" / "quizcube").lexically_normal());
  EXPECT_TRUE(rt::findResourceRoot({}).empty());
}

TEST_F(ResourceRootTest, ATestProgramFindsTheBuildTreesResourcesWhateverTheWorkingFolder) {
  const fs::path here = fs::current_path();
  fs::current_path(dir_);
  const fs::path clips = rt::resourcePath("resource/clips");
  fs::current_path(here);
  EXPECT_TRUE(fs::exists(clips / "style.json")) << clips;
  EXPECT_TRUE(fs::exists(rt::resourcePath("resource/fonts/CifrolaNumberFont.ttf")));
}

}  // namespace
