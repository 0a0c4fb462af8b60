// The quit dialog as painted over a section in a tall and a wide window: centred on the window's
// middle. SHELL_PREVIEW_DIR, when set, names a folder that receives the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Enum/EnumSection.h"
#include "ShellFixture.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/render/Snapshot.h"

namespace {

class QuitDialogPictureTest : public ShellFixture {};

TEST_F(QuitDialogPictureTest, TheDialogIsPaintedAtTheMiddleOfTallAndWideWindows) {
  struct Window {
    const char* name;
    int w, h;
  };
  fnRegister(EnumSection::SECTION_OPENING, "title");
  fnStart();
  host_.pressKey(rt::KeyEvent::kBack);
  for (const Window& window : {Window{"tall", 720, 1280}, Window{"wide", 1280, 720}, Window{"square", 900, 900}}) {
    host_.resize(window.w, window.h);
    const rt::Snapshot shot = rt::Snapshot::of(host_.stage());
    if (const char* dir = std::getenv("SHELL_PREVIEW_DIR"))
      shot.writePng((std::filesystem::path(dir) / (std::string("quit-dialog-") + window.name + ".png")).string());
    // The dialog's body (a light panel) is under the window's middle column, just below its top,
    // and both sides of the window's middle are symmetric around it.
    const double ratio = GameConfig::stage_scale_ratio;
    const int midX = window.w / 2;
    const int bodyY = static_cast<int>((340 + 30) * ratio);
    const auto body = shot.pixel(midX, bodyY);
    EXPECT_GT(body.r + body.g + body.b, 3 * 200) << window.name;
    const int halfWidth = static_cast<int>(250 * ratio);
    EXPECT_EQ(shot.pixel(midX - halfWidth, bodyY), shot.pixel(midX + halfWidth, bodyY)) << window.name;
  }
}

}  // namespace
