/*
 * Checks how a family name and a text are turned into a font face. A name leads to the file
 * registered for it, or to the default family if there is none, and Chinese text moves to the
 * Chinese family. Each fixture test starts with a new registry and its own trace capture, so
 * registrations and trace counts do not carry over. Broken fonts are made during the test by
 * cutting a real one short.
 */
#include "runtime/text/FontRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TraceCapture.h"

namespace {

const std::string kFonts = std::string(KV_SOURCE_DIR) + "/resource/fonts";

std::string tempFile(const std::string& name) {
  return (std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / name).string();
}

// Writes the first `bytes` bytes of a real font (or `junk` when given) to a temporary file.
std::string damagedFont(const std::string& name, std::streamsize bytes, const std::string& junk = "") {
  const std::string path = tempFile(name);
  std::ofstream out(path, std::ios::binary);
  // Junk takes precedence over the byte count. The "empty" case therefore passes one space, since
  // an empty string would select the font copy.
  if (!junk.empty()) {
    out << junk;
  } else {
    std::ifstream in(kFonts + "/CifrolaNumberFont.ttf", std::ios::binary);
    std::vector<char> buf(static_cast<size_t>(bytes));
    in.read(buf.data(), bytes);
    // Writes what was really read, so asking for more bytes than the font has does not pad the
    // file with zeros.
    out.write(buf.data(), in.gcount());
  }
  return path;
}

class FontRegistryTest : public ::testing::Test {
 protected:
  long tracesContaining(const std::string& part) const {
    // Counts lines, so a line that holds the text twice counts once.
    return std::count_if(traces.lines.begin(), traces.lines.end(),
                         [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }

  // Declared before the registry, so traces made while the registry is constructed are captured
  // too.
  TraceCapture traces;
  rt::FontRegistry registry;
};

TEST_F(FontRegistryTest, UnusableFilesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", tempFile("absent.ttf")},
      {"cut after the header", damagedFont("cut-early.ttf", 600)},
      {"cut in the middle", damagedFont("cut-half.ttf", 60000)},
      {"not a font", damagedFont("junk.ttf", 0, std::string(4000, 'x'))},
      {"empty", damagedFont("empty.ttf", 0, " ")},
  };
  for (const Case& c : cases) {
    std::string error;
    // The file is opened directly first to see the reason, then through the registry, which must
    // refuse it too.
    EXPECT_EQ(rt::FontFace::open(c.path, 0, &error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(registry.registerFile("Numbers", c.path)) << c.what;
  }
  EXPECT_FALSE(registry.has("Numbers"));
  // One trace for each of the five cases: the direct opens must not add lines that name the
  // family.
  EXPECT_EQ(tracesContaining("\"Numbers\""), 5);
}

TEST_F(FontRegistryTest, ABrokenFileLeavesTextInTheFallbackFace) {
  const auto fallback = registry.faceFor("Numbers", false, U"123");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->familyName(), rt::FontRegistry::kDefaultFamily);

  EXPECT_FALSE(registry.registerFile("Numbers", damagedFont("cut.ttf", 60000)));
  // Compares the face itself and not just its name: the failed registration leaves the earlier
  // result in place.
  EXPECT_EQ(registry.faceFor("Numbers", false, U"123"), fallback);

  ASSERT_TRUE(registry.registerFile("Numbers", kFonts + "/CifrolaNumberFont.ttf"));
  // "Comfortaa" is the family name inside the font file, while "Numbers" is only the name it was
  // registered under.
  EXPECT_EQ(registry.faceFor("Numbers", false, U"123")->familyName(), "Comfortaa");

  // A later broken file keeps the family's working face.
  EXPECT_FALSE(registry.registerFile("Numbers", damagedFont("cut2.ttf", 600)));
  // Asked for in bold this time, and the one registered face still answers.
  EXPECT_EQ(registry.faceFor("Numbers", true, U"123")->familyName(), "Comfortaa");
}

TEST_F(FontRegistryTest, AMissingFamilyIsTracedOnce) {
  for (int i = 0; i < 3; ++i) registry.faceFor("NoSuchFamily", false, U"abc");
  EXPECT_EQ(tracesContaining("NoSuchFamily"), 1);
}

TEST_F(FontRegistryTest, RegisteringTwiceIsHarmless) {
  const auto before = registry.generation();
  ASSERT_TRUE(registry.registerFile("Numbers", kFonts + "/CifrolaNumberFont.ttf"));
  const auto again = registry.registerFile("Numbers", kFonts + "/CifrolaNumberFont.ttf");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->fontName(), "Numbers");
  // The generation must grow on registration, so that anything holding older results can tell they
  // are out of date.
  EXPECT_GT(registry.generation(), before);
  EXPECT_EQ(registry.faceFor("Numbers", false, U"42")->familyName(), "Comfortaa");
}

TEST_F(FontRegistryTest, ChineseTextFallsBackToTheChineseFace) {
  struct Case {
    std::u32string text;
    const char* family;
  } cases[] = {
      {U"Play", rt::FontRegistry::kDefaultFamily},
      {U"开始游戏", rt::FontRegistry::kChineseFamily},  // Simplified
      {U"開始遊戲", rt::FontRegistry::kChineseFamily},  // Traditional
      {U"Stage 第1关", rt::FontRegistry::kChineseFamily},
  };
  for (const Case& c : cases) {
    const auto face = registry.faceFor(rt::FontRegistry::kDefaultFamily, false, c.text);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->familyName(), c.family);
    EXPECT_TRUE(face->covers(c.text));
  }
  // Bold Chinese is the Chinese face emboldened, not the regular one.
  EXPECT_NE(registry.faceFor(rt::FontRegistry::kDefaultFamily, true, U"开始"),
            registry.faceFor(rt::FontRegistry::kDefaultFamily, false, U"开始"));
}

TEST_F(FontRegistryTest, TheChineseFaceOpensOnlyWhenATextNeedsIt) {
  for (const char32_t* text : {U"Play", U"0123", U"Stage 12"}) {
    EXPECT_EQ(registry.faceFor(rt::FontRegistry::kDefaultFamily, false, text)->familyName(),
              rt::FontRegistry::kDefaultFamily);
    // "Numbers" is not registered in this test, so this also shows that falling back for an
    // unknown name does not open the Chinese face.
    EXPECT_EQ(registry.faceFor("Numbers", true, text)->familyName(), rt::FontRegistry::kDefaultFamily);
  }
  // Must be checked before the next lookup, which is the one that opens the face.
  EXPECT_FALSE(registry.chineseOpen());
  EXPECT_EQ(registry.faceFor(rt::FontRegistry::kDefaultFamily, true, U"开始")->familyName(),
            rt::FontRegistry::kChineseFamily);
  EXPECT_TRUE(registry.chineseOpen());
}

TEST_F(FontRegistryTest, WithoutItsFontFolderTextStillResolvesToNothingWithoutCrashing) {
  // Set before the first lookup, so no face has been opened from the usual folder.
  registry.setFontFolder(tempFile("no-fonts-here"));
  // With no fallback left the result is null, so callers have to check it.
  EXPECT_EQ(registry.faceFor("Anything", false, U"abc"), nullptr);
  EXPECT_GE(tracesContaining("no-fonts-here"), 3);
}

}  // namespace
