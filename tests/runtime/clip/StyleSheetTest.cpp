/*
 * Guards the legibility of the game's own style.json in two ways. The first test draws nothing: it
 * computes contrast ratios from the sheet's colour values and holds chosen pairs to a minimum. The
 * second copies the sheet into a temporary folder beside a sample symbol file, loads both through
 * ClipLibrary, paints the clips on a stage and measures where the dark pixels lie. Since both read
 * the real sheet, editing its colours or digit strips can make them fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"

namespace {

namespace fs = std::filesystem;

rt::ClipJson::Value readStyle() {
  std::ifstream in((fs::path(KV_SOURCE_DIR) / "resource/clips") / "style.json");
  return rt::ClipJson::Value::parse(in);
}

// WCAG contrast ratio of two opaque colours.
double contrast(std::uint32_t a, std::uint32_t b) {
  // Relative luminance from 0 for black to 1 for white: each channel is scaled to 0..1, made
  // linear and weighted, green most.
  auto lum = [](std::uint32_t c) {
    double ch[3] = {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
    for (double& x : ch) x = x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2];
  };
  double la = lum(a), lb = lum(b);
  // Taking the larger value on top makes the order of the arguments irrelevant. White and black
  // give 1.05 / 0.05 = 21, the highest ratio.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The sheet keeps digits and captions legible: given digits at 7:1 on every cell, entered and hinted
// digits, text and pencil marks at 4.5:1, white captions on coloured faces at 4.5:1 (3:1 on the
// brief over state).
TEST(GameStyleSheet, DigitsAndCaptionsKeepTheirContrast) {
  int faults = 0;
  auto style = rt::ClipStyle::parse(readStyle(), "style.json", faults);
  ASSERT_EQ(faults, 0);
  // Takes only the colour value and drops alpha, so each pair is compared as if opaque.
  auto c = [&](const char* name) { return style.color(rt::ClipJson::Value(name), name).color; };
  struct Pair {
    const char* fg;
    const char* bg;
    double least;
  };
  const Pair pairs[] = {
      {"digitGiven", "cell", 7},       {"digitGiven", "cellSelected", 7}, {"digitGiven", "cellAnswer", 7},
      {"digitAnswer", "cell", 4.5},    {"digitAnswer", "cellSelected", 4.5}, {"digitHint", "cell", 4.5},
      {"digitHint", "cellSelected", 4.5}, {"digitMemo", "cell", 4.5},    {"ink", "backdrop", 7},
      {"ink", "surface", 7},           {"inkSoft", "surface", 4.5},       {"onColour", "primary", 4.5},
      {"onColour", "primaryDeep", 4.5}, {"onColour", "good", 4.5},         {"onColour", "goodDeep", 4.5},
      {"onColour", "bad", 4.5},        {"onColour", "accentDeep", 4.5},   {"onColour", "accent", 3},
      {"onColour", "primaryLight", 3}, {"onColour", "goodLight", 3},
  };
  for (const auto& p : pairs) EXPECT_GE(contrast(c(p.fg), c(p.bg)), p.least) << p.fg << " on " << p.bg;
}

// Glyph strips and caption buttons drawn with the game's sheet: each digit sits in the middle of its cell.
TEST(GameStyleSheet, StripGlyphsAreCentredInTheirCells) {
  fs::path dir = fs::temp_directory_path() / "clips-style-preview";
  // Clears what an earlier run left: an ASSERT that fails below skips the final removal, and
  // copy_file reports an error when its target exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file((fs::path(KV_SOURCE_DIR) / "resource/clips") / "style.json", dir / "style.json");
  std::ofstream(dir / "sample.json") << R"({"symbols": {
    "Cell": { "size": [103, 103], "children": [ { "rect": [0, 0, 103, 103], "r": "cell", "fill": "cell", "stroke": "cellLine" } ] },
    "Given": { "strip": "cellDigit", "glyphs": ["0","1","2","3","4","5","6","7","8","9",""] },
    "Answer": { "strip": "answerDigit", "glyphs": ["0","1","2","3","4","5","6","7","8","9"] },
    "Caption": { "button": "primary", "size": [240, 88], "anchor": "center", "children": [
      { "lang": { "EN": "Play", "TW": "開始" }, "box": [-110, -44, 220, 82], "type": "label", "align": "center", "valign": "middle" } ] }
  }})";
  rt::ClipLibrary library;
  ASSERT_EQ(library.load(dir), 0);
  rt::Painter painter;
  auto stage = std::make_shared<rt::Stage>(1240, 260);
  for (int d = 0; d <= 9; ++d) {
    auto cell = library.make("Cell");
    cell->setX(10 + d * 122);
    cell->setY(10);
    stage->addChild(cell);
    // Alternates the two strips, so one row covers even digits in Given and odd ones in Answer.
    auto glyph = library.make(d % 2 ? "Answer" : "Given");
    glyph->gotoAndStop(d + 1);
    // 51.5 is half of the 103 wide cell, which puts the strip's origin in the middle of the cell.
    glyph->setX(10 + d * 122 + 51.5);
    glyph->setY(10 + 51.5);
    stage->addChild(glyph);
  }
  auto en = library.make("Caption");
  en->setX(200);
  en->setY(190);
  // Both language fields share one box, so the other one is hidden to keep the texts from
  // overlapping.
  en->getChildByName("TW")->setVisible(false);
  stage->addChild(en);
  auto tw = library.make("Caption");
  tw->setX(500);
  tw->setY(190);
  tw->getChildByName("EN")->setVisible(false);
  stage->addChild(tw);
  auto shot = rt::Snapshot::of(*stage);
  if (const char* keep = std::getenv("CLIP_PREVIEW_DIR")) shot.writePng((fs::path(keep) / "strips.png").string());

  for (int d = 0; d <= 9; ++d) {
    // Cells are 122 apart and 103 wide, so the areas scanned never overlap.
    int x0 = 10 + d * 122, n = 0;
    double sx = 0, sy = 0;
    for (int y = 10; y < 113; ++y)
      for (int x = x0; x < x0 + 103; ++x) {
        auto p = shot.pixel(x, y);
        // Pixels whose channels sum to less than 300 of 765 count as ink, and their coordinates
        // are added up for the mean.
        if (p.r + p.g + p.b < 300) ++n, sx += x, sy += y;
      }
    // Also keeps the divisions below from running with n at 0.
    ASSERT_GT(n, 100) << d;
    // The mean position of the ink may be off by 8 pixels, as digits are not symmetrical. For
    // digit 3 the cell starts at 376, so the mean x must be near 427.5.
    EXPECT_NEAR(sx / n, x0 + 51.5, 8) << d;
    EXPECT_NEAR(sy / n, 10 + 51.5, 8) << d;
  }
  fs::remove_all(dir);
}

}  // namespace
