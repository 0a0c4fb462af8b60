// The cross-promotion view painted with stand-in pictures, in English and in Chinese: the frame,
// its heading, the large picture and the strip where they belong. AD_PREVIEW_DIR keeps the
// pictures for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Enum/EnumLang.h"
#include "PromotionFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"

namespace {

class AdViewPictureTest : public PromotionFixture {
 protected:
  ~AdViewPictureTest() override { GameConfig::device_Language = EnumLang::EN; }
  rt::Painter painter;  // real fonts for the heading
};

bool near(const rt::Snapshot::Rgba& px, std::uint32_t rgb, int tolerance = 12) {
  return std::abs(px.r - int((rgb >> 16) & 0xFF)) <= tolerance && std::abs(px.g - int((rgb >> 8) & 0xFF)) <= tolerance &&
         std::abs(px.b - int(rgb & 0xFF)) <= tolerance;
}

TEST_F(AdViewPictureTest, TheFrameThePictureAndTheStripInBothLanguages) {
  const std::vector<std::string> ids{kBeta, kGamma, "com.maker.d", "com.maker.e", "com.maker.f", "com.maker.g"};
  std::string icons;
  for (const auto& id : ids) icons += (icons.empty() ? "" : ";") + id;
  serveGoodPromotion(icons, 1, ids);
  host.stage().addChildAt(
      std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}), 0);
  for (const char* language : kPictureLanguages) {
    SCOPED_TRACE(language);
    GameConfig::device_Language = language;
    auto view = showView();
    // Waiting for the reply: the frame with its close button and an empty place for the picture.
    const rt::Snapshot waiting = rt::Snapshot::of(host.stage());
    if (const char* dir = std::getenv("AD_PREVIEW_DIR"))
      waiting.writePng((std::filesystem::path(dir) / (std::string("promotion-waiting-") + language + ".png")).string());
    EXPECT_TRUE(near(waiting.pixel(100, 230), 0xFBF8F2, 3));
    EXPECT_TRUE(near(waiting.pixel(10, 1100), 0xF4EFE6, 3));
    ASSERT_TRUE(waitPictures(7));
    const rt::Snapshot shot = rt::Snapshot::of(host.stage());
    if (const char* dir = std::getenv("AD_PREVIEW_DIR"))
      shot.writePng((std::filesystem::path(dir) / (std::string("promotion-") + language + ".png")).string());
    EXPECT_TRUE(near(shot.pixel(100, 230), 0x3A7FCB));   // the large picture
    EXPECT_TRUE(near(shot.pixel(360, 462), 0xFFFFFF));   // its disc
    EXPECT_TRUE(near(shot.pixel(30, 1020), 0xD2711A));   // the first icon
    EXPECT_TRUE(near(shot.pixel(10, 1100), 0xFFFFFF));   // the strip between icons
    EXPECT_TRUE(near(shot.pixel(30, 300), 0xF4EFE6));    // beside the frame
    // The heading shows in one language only: ink in its box on the left side.
    bool ink = false;
    for (int x = 120; x < 300 && !ink; ++x)
      for (int y = 140; y < 180 && !ink; ++y) ink = near(shot.pixel(x, y), 0x1F2D3D, 40);
    EXPECT_TRUE(ink);
    discard(view);
  }
}

}  // namespace
