#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "runtime/store/ResourceRoot.h"
#include "runtime/text/FontRegistry.h"

namespace {

using Rgba = rt::Snapshot::Rgba;

int brightness(Rgba p) { return p.r + p.g + p.b; }

// The game's clips painted: the four-frame toggles, and the quit dialog over a masked screen.
class GameClipPaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(library().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0); }
  static rt::ClipLibrary& library() {
    static rt::ClipLibrary lib;
    return lib;
  }
  // Keeps a picture for review when CLIP_PREVIEW_DIR is set.
  static void keep(const rt::Snapshot& s, const std::string& name) {
    if (const char* dir = std::getenv("CLIP_PREVIEW_DIR")) s.writePng((std::filesystem::path(dir) / name).string());
  }
  rt::Painter painter;  // texts measure and draw with the real fonts
};

TEST_F(GameClipPaint, ButtonFramesLookApartAndTheDisabledOneIsDarkest) {
  auto stage = std::make_shared<rt::Stage>(400, 360);
  stage->addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, 0, 400, 360}).filled({0xF4EFE6})}));
  const char* names[] = {"QX_Btn_Music_On", "QX_Btn_Music_Off", "QX_Btn_Sound_On", "QX_Btn_Sound_Off"};
  for (int row = 0; row < 4; ++row) {
    for (int f = 1; f <= 4; ++f) {
      auto b = library().make(names[row]);
      b->gotoAndStop(f);
      b->setX(20 + (f - 1) * 96);
      b->setY(12 + row * 88);
      stage->addChild(b);
    }
  }
  auto shot = rt::Snapshot::of(*stage);
  keep(shot, "toggles.png");
  // Sample the face near its top edge, clear of the icon: normal, over, pressed, disabled.
  int face[4];
  for (int f = 0; f < 4; ++f) face[f] = brightness(shot.pixel(20 + f * 96 + 36, 12 + 8));
  EXPECT_GT(face[0], 700);       // a light face on the paper
  EXPECT_NE(face[1], face[0]);   // over differs from rest
  EXPECT_LT(face[2], face[0]);   // pressed is deeper
  EXPECT_LT(face[3], face[2]);   // disabled is darkened most
  // The music-on icon is blue; the off icon is grey with a red slash.
  Rgba note = shot.pixel(20 + 48, 12 + 17);
  EXPECT_GT(note.b, note.r + 60);
  Rgba slash = shot.pixel(20 + 36, 100 + 33);
  EXPECT_GT(slash.r, slash.b + 60);
}

TEST_F(GameClipPaint, QuitDialogOverTheMaskShowsBothLanguagesAndItsButtons) {
  auto stage = std::make_shared<rt::Stage>(720, 1280);
  stage->addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}));
  auto mask = library().make("QX_Mask_Base");
  mask->setX(360);
  stage->addChild(mask);
  auto panel = library().make("QX_Exit_Panel");
  panel->setX(360);
  panel->setY(340);
  stage->addChild(panel);
  auto shot = rt::Snapshot::of(*stage);
  keep(shot, "exit-panel.png");

  // The mask darkens the whole screen, edges included; the panel is light.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{717, 1277}, std::pair{360, 1000}})
    EXPECT_LT(brightness(shot.pixel(x, y)), 300) << x << "," << y;
  EXPECT_GT(brightness(shot.pixel(360 - 240, 340 + 20)), 740);
  // Dark ink in both title rows.
  auto inkRow = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 130; x < 590; ++x) n += brightness(shot.pixel(x, y)) < 400;
    return n;
  };
  EXPECT_GT(inkRow(340 + 52, 340 + 108), 200);
  EXPECT_GT(inkRow(340 + 116, 340 + 172), 200);
  // Yes is green, no is light.
  Rgba yes = shot.pixel(360 + 125 - 80, 340 + 282 - 30);
  EXPECT_GT(yes.g, yes.r + 60);
  EXPECT_GT(brightness(shot.pixel(360 - 125 - 80, 340 + 282 - 30)), 680);
}

// A clip holds a text field per language, the hidden ones never drawn: on an English screen the
// large Chinese face stays closed until a Chinese text is drawn.
TEST_F(GameClipPaint, TheChineseFaceOpensOnlyWhenAChineseTextIsDrawn) {
  rt::FontRegistry& fonts = rt::FontRegistry::instance();
  fonts.setFontFolder(rt::resourcePath("resource/fonts").string());  // closes the faces opened so far
  ASSERT_FALSE(fonts.chineseOpen());
  auto stage = std::make_shared<rt::Stage>(720, 300);
  auto button = library().make("QX_Btn_Title_Play");
  button->setX(360);
  button->setY(150);
  stage->addChild(button);
  const auto show = [&](const char* layer) {
    for (const auto& c : button->children())
      if (c->name() == "EN" || c->name() == "TW" || c->name() == "CH") c->setVisible(c->name() == layer);
  };
  const auto ink = [&] {
    const auto shot = rt::Snapshot::of(*stage);
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y).a > 0;
    return n;
  };
  show("EN");
  EXPECT_GT(ink(), 1000);
  EXPECT_FALSE(fonts.chineseOpen());
  show("TW");
  EXPECT_GT(ink(), 1000);
  EXPECT_TRUE(fonts.chineseOpen());
}

}  // namespace
