// Every screen and its panels painted at each window shape, in English and the three Chinese
// languages, for a look: the whole design shows, centred, and the backgrounds fill the window.
// FITTING_PREVIEW_DIR keeps the pictures. Three are compared with reference pictures in
// tests/data/fitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Enum/EnumLang.h"
#include "FittingFixture.h"
#include "base/KVRModeCheck.h"
#include "button/BtnHint.h"
#include "button/BtnInferno.h"
#include "button/BtnNoteUp.h"
#include "button/BtnQuestionMark.h"
#include "item/NumberCube.h"
#include "item/TournamentNumberCube.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureDiff.h"
#include "ui/ExitPanel.h"
#include "ui/GameHintPanel.h"
#include "ui/UnlockPanel.h"

namespace {

class EveryShapePictureTest : public FittingFixture {
 protected:
  // Paints the screen when the pictures are kept; a reference picture of the same name in
  // tests/data/fitting is compared with it in any case.
  void fnShot(const std::string& screen, double msWait = 600) {
    host.advance(msWait);  // pop-ins and slides
    const std::string name = m_shape.name() + "_" + m_strLanguage + "_" + screen;
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/fitting/" + name + ".png";
    const char* dir = std::getenv("FITTING_PREVIEW_DIR");
    const bool compared = std::filesystem::exists(reference);
    if (!dir && !compared) return;
    const auto shot = rt::Snapshot::of(host.stage());
    EXPECT_EQ(shot.width(), m_shape.width);
    if (dir) shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
    if (compared) {
      EXPECT_LT(PictureDiff::differingShare(shot, reference), 0.005) << "compare with " << reference;
      ++m_nCompared;
    }
  }
  // Opens the quit dialog, pictures it and closes it again.
  void fnShotQuitDialog(const std::string& screen) {
    host.pressKey(rt::KeyEvent::kBack);
    fnShot(screen + "_Quit");
    EXPECT_TRUE(fnTapIn<ExitPanel>("btn_no"));
  }
  // Taps the named child of the shown node of type T.
  template <class T>
  bool fnTapIn(const char* name) {
    auto owner = fnShown<T>();
    auto node = owner ? StageDriver::find(*owner, name) : nullptr;
    return node && driver.tap(*node);
  }
  template <class T>
  bool fnTapShown() {
    auto node = fnShown<T>();
    return node && driver.tap(*node);
  }

  rt::Painter painter;  // real fonts
  std::string m_strLanguage = EnumLang::EN;
  int m_nCompared = 0;
};

// The reference pictures in tests/data/fitting: the title on a 19.5:9 phone, a lobby page on a
// 20:9 one and a stage on a 16:9 desktop window.
constexpr int kReferences = 3;

TEST_F(EveryShapePictureTest, EveryScreenAtEveryShape) {
  for (const char* language : {EnumLang::EN, EnumLang::TW, EnumLang::CH, EnumLang::HK}) {
    for (const WindowShape& shape : shapes()) {
      SCOPED_TRACE(shape.name() + " " + language);
      m_strLanguage = language;
      device->m_language = language;
      // The first title screen as it comes up: the splash (release builds) fading in, or the title
      // with the promotion frame waiting for its reply.
      fnLaunch(shape, false);
      fnShot(KVRModeCheck::isReleaseBuild() ? "Splash" : "Title_Promotion", KVRModeCheck::isReleaseBuild() ? 1500 : 0);
      fnQuit();
      fnLaunch(shape);
      fnShot("Title");
      fnShotQuitDialog("Title");
      ASSERT_TRUE(fnTitleToMenu());
      fnShot("Menu");
      ASSERT_TRUE(fnTapShown<BtnInferno>());
      fnShot("Menu_Unlock");
      ASSERT_TRUE(fnTapIn<UnlockPanel>("btn_no"));
      ASSERT_TRUE(fnMenuToLobby());
      fnShot("Lobby");
      ASSERT_TRUE(fnLobbyToBattle());
      auto cells = fnAll<NumberCube>();
      for (const auto& cell : cells)
        if (cell->m_bCanSelect) {
          ASSERT_TRUE(driver.tap(*cell));
          break;
        }
      fnShot("Battle");
      ASSERT_TRUE(fnTapShown<BtnHint>());
      fnShot("Battle_Hint");
      ASSERT_TRUE(fnTapIn<GameHintPanel>("btn_no"));
      ASSERT_TRUE(fnTapShown<BtnNoteUp>());
      fnShot("Battle_Pad");
      ASSERT_TRUE(fnTapShown<BtnQuestionMark>());
      fnShot("Battle_HowToPlay");
      fnShotQuitDialog("Battle");
      fnQuit();

      fnLaunch(shape);
      ASSERT_TRUE(fnTitleToMenu());
      ASSERT_TRUE(fnMenuToTournament());
      fnShot("Tournament");
      ASSERT_TRUE(fnTournamentToRun());
      fnShot("TournamentRun");
      ASSERT_TRUE(fnBack());
      fnShot("TournamentRun_Abandon");
      fnQuit();
    }
  }
  EXPECT_EQ(m_nCompared, kReferences);
}

}  // namespace
