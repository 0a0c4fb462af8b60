// Every screen and its panels painted at each window shape, in English and the three Chinese
// languages, for a look: the whole design shows, centred, and the backgrounds fill the window.
// FITTING_PREVIEW_DIR keeps the pictures. Three are compared with reference pictures in
// tests/data/fitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "FittingFixture.h"
#include "base/KVRModeCheck.h"
#include "button/BtnHint.h"
#include "button/BtnInferno.h"
#include "button/BtnNoteDown.h"
#include "button/BtnNoteUp.h"
#include "button/BtnNumberSelect.h"
#include "button/BtnTournament.h"
#include "button/BtnQuestionMark.h"
#include "item/NumberCube.h"
#include "handler/TournamentStageHandler.h"
#include "item/TournamentNumberCube.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureDiff.h"
#include "ui/AbandonPanel.h"
#include "ui/ExitPanel.h"
#include "ui/GainCoinPanel.h"
#include "ui/GameHintPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/NicknamePanel.h"
#include "ui/TournamentEnd.h"
#include "ui/TournamentGamePassPanel.h"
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
  // Fills every blank of the board on show with its solution by taps.
  template <class Cell>
  void fnSolve(const std::function<int(const Cell&)>& solution) {
    for (const auto& cell : fnAll<Cell>()) {
      if (!cell->m_bCanSelect) continue;
      ASSERT_TRUE(driver.tap(*cell));
      bool tapped = false;
      for (const auto& key : fnAll<BtnNumberSelect>())
        if (key->m_nValue == solution(*cell)) tapped = driver.tap(*key);
      ASSERT_TRUE(tapped);
    }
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
      // The single-player road; the pass of its first stage brings the rating prompt.
      LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
      GameConfig::stageRecord.m_nHard(11);  // the records add up to the prompt's first sum after the pass
      fnLaunch(shape);
      fnShot("Title");
      fnShotQuitDialog("Title");
      ASSERT_TRUE(fnTitleToMenu());
      fnShot("Menu");
      ASSERT_TRUE(fnTapShown<BtnInferno>());
      fnShot("Menu_Unlock");
      ASSERT_TRUE(fnTapIn<UnlockPanel>("btn_yes"));  // short of coins
      fnShot("Menu_GetCoins");
      ASSERT_TRUE(fnTapIn<GainCoinPanel>("btn_close"));
      ASSERT_TRUE(fnMenuToLobby());
      fnShot("Lobby");
      ASSERT_TRUE(fnLobbyToBattle());
      for (const auto& cell : fnAll<NumberCube>())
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
      ASSERT_TRUE(fnTapShown<BtnNoteDown>());
      ASSERT_TRUE(fnTapShown<BtnQuestionMark>());
      fnShot("Battle_HowToPlay");
      fnShotQuitDialog("Battle");
      ASSERT_TRUE(fnTapIn<HowToPlayPanel>("btn_right"));
      ASSERT_TRUE(fnTapIn<HowToPlayPanel>("btn_close"));
      host.advance(600);
      fnSolve<NumberCube>([](const NumberCube& cell) { return GameConfig::stage_quiz->arNumber().at(static_cast<std::size_t>(cell.m_nCubeIndex)); });
      fnShot("Battle_Pass_Rate", 1200);
      fnQuit();

      // The tournament: the nickname panel of a first visit, the screen, a run to its end.
      LocalSaver::instance().clear();
      LocalSaver::instance().save(EnumLocalSave::UUID, std::string(kMember));
      fnLaunch(shape);
      ASSERT_TRUE(fnTitleToMenu());
      ASSERT_TRUE(fnTapShown<BtnTournament>());
      ASSERT_TRUE(fnShown<NicknamePanel>());
      fnShot("Tournament_Nickname");
      ASSERT_TRUE(fnBack());
      LocalSaver::instance().save(EnumLocalSave::NICKNAME, std::string(kNickname));
      ASSERT_TRUE(fnMenuToTournament());
      fnShot("Tournament");
      ASSERT_TRUE(fnTournamentToRun());
      fnShot("TournamentRun");
      ASSERT_TRUE(fnBack());
      fnShot("TournamentRun_Abandon");
      ASSERT_TRUE(fnTapIn<AbandonPanel>("btn_no"));
      const auto solution = [](const TournamentNumberCube& cell) {
        const auto& quiz = TournamentStageHandler::m_arStage().at(static_cast<std::size_t>(TournamentStageHandler::m_nStageIndex() - 1));
        return quiz->arNumber().at(static_cast<std::size_t>(cell.m_nCubeIndex));
      };
      fnSolve<TournamentNumberCube>(solution);
      fnShot("TournamentRun_Pass", 1200);
      while (true) {
        ASSERT_TRUE(fnTapShown<TournamentGamePassPanel>());
        host.advance(1100);
        if (fnShown<TournamentEnd>()) break;  // the run's end
        host.advance(kRevealMs);
        fnSolve<TournamentNumberCube>(solution);
        host.advance(1200);
      }
      ASSERT_TRUE(fnShown<TournamentEnd>());
      fnShot("TournamentRun_End", 1200);
      fnQuit();
      LocalSaver::instance().save(EnumLocalSave::NICKNAME, std::string(kNickname));
    }
  }
  EXPECT_EQ(m_nCompared, kReferences);
}

}  // namespace
