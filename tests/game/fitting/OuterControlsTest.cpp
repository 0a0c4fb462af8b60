// The controls at the edges of every screen at each window shape: each lies whole inside the window
// (none cut by its edges) and a finger's tap on it, through the fitting and the host's pointer
// routing, does what it does at the design's own size.
#include <gtest/gtest.h>

#include <typeinfo>

#include "FittingFixture.h"
#include "button/BtnArrawLeft.h"
#include "button/BtnArrawRight.h"
#include "button/BtnBack.h"
#include "button/BtnDel.h"
#include "button/BtnEasy.h"
#include "button/BtnFreeCoin.h"
#include "button/BtnHell.h"
#include "button/BtnHint.h"
#include "button/BtnInferno.h"
#include "button/BtnMaster.h"
#include "button/BtnMemo.h"
#include "button/BtnMemo2.h"
#include "button/BtnNoteUp.h"
#include "button/BtnNumberSelect.h"
#include "button/BtnQuestionMark.h"
#include "button/BtnSpecial3.h"
#include "button/BtnStageCube.h"
#include "button/BtnTournament.h"
#include "button/BtnTournamentGo.h"
#include "button/BtnVeryEasy.h"
#include "item/CoinIAP.h"
#include "item/NumberCube.h"
#include "item/NumberPage.h"
#include "item/TournamentNumberCube.h"
#include "section/SectionLobby.h"
#include "section/SectionMenu.h"
#include "section/SectionOpening.h"
#include "section/SectionTournament.h"
#include "section/SectionTournamentBattle.h"
#include "ui/AbandonPanel.h"
#include "ui/SoundPanel.h"
#include "ui/TournamentTypeGroup.h"
#include "ui/UnlockPanel.h"

namespace {

class OuterControlsTest : public FittingFixture {
 protected:
  // The node of type T that is shown, whole in the window.
  template <class T>
  ::testing::AssertionResult whole() const {
    return fnWhole(fnShown<T>().get());
  }
  // Each of the shown nodes of the types is whole in the window.
  template <class... T>
  void expectWhole() const {
    (expectWholeOne<T>(), ...);
  }
  template <class T>
  void expectWholeOne() const {
    EXPECT_TRUE(whole<T>()) << typeid(T).name();
  }
  template <class T>
  ::testing::AssertionResult tapWhole() {
    return fnTapWhole(fnShown<T>().get());
  }
  // The named child of the shown node of type T, whole and tapped.
  template <class T>
  ::testing::AssertionResult tapWholeIn(const char* name) {
    auto owner = fnShown<T>();
    return fnTapWhole(owner ? StageDriver::find(*owner, name).get() : nullptr);
  }
  int page() const {
    auto indicator = fnShown<NumberPage>();
    return indicator ? indicator->m_nCurrent() : -1;
  }
  // The foot bar's pencil toggle, delete key and digit keys at its ends: the pencil switches to the
  // pencil-mark keypad and back, a digit fills the selected blank and delete clears it again.
  template <class Cell>
  void fnPlayTheFootBarsEnds() {
    ASSERT_TRUE(tapWhole<BtnMemo>());
    EXPECT_FALSE(fnShown<BtnMemo>());
    ASSERT_TRUE(tapWhole<BtnMemo2>());
    EXPECT_TRUE(fnShown<BtnMemo>());
    std::shared_ptr<Cell> blank;
    for (const auto& cell : fnAll<Cell>())
      if (cell->m_bCanSelect) blank = cell;
    ASSERT_TRUE(blank);
    ASSERT_TRUE(fnTapWhole(blank.get()));
    for (const auto& key : fnAll<BtnNumberSelect>()) {
      if (key->m_nValue == 1) {
        EXPECT_TRUE(fnWhole(key.get()));
      } else if (key->m_nValue == 9) {
        ASSERT_TRUE(fnTapWhole(key.get()));
      }
    }
    EXPECT_EQ(blank->m_nPlayerAns, 9);
    ASSERT_TRUE(tapWhole<BtnDel>());
    EXPECT_EQ(blank->m_nPlayerAns, -1);
  }
};

TEST_F(OuterControlsTest, EveryScreensOutermostControlsAreWholeAndTakeTapsAtEveryShape) {
  for (const WindowShape& shape : shapes()) {
    SCOPED_TRACE(shape.name());
    fnLaunch(shape);

    // Title: its two buttons.
    auto* title = fnSection<SectionOpening>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(fnWhole(StageDriver::find(*title, "btn_tournament").get()));
    ASSERT_TRUE(fnTitleToMenu());

    // Mode board: the bar's ends, the toggles and the cubes of the outer columns and rows; a
    // locked corner cube opens its unlock panel.
    expectWhole<BtnBack, CoinIAP, SoundPanel, BtnEasy, BtnTournament, BtnMaster, BtnVeryEasy, BtnSpecial3, BtnHell>();
    ASSERT_TRUE(tapWhole<BtnInferno>());
    ASSERT_TRUE(fnShown<UnlockPanel>());
    ASSERT_TRUE(tapWholeIn<UnlockPanel>("btn_no"));
    EXPECT_FALSE(fnShown<UnlockPanel>());
    ASSERT_TRUE(fnMenuToLobby());

    // Lobby: both arrows page, the cubes of the outer columns, back to the board and in again.
    EXPECT_EQ(page(), 1);
    ASSERT_TRUE(tapWhole<BtnArrawRight>());
    EXPECT_EQ(page(), 2);
    ASSERT_TRUE(tapWhole<BtnArrawLeft>());
    EXPECT_EQ(page(), 1);
    expectWhole<NumberPage, CoinIAP>();
    for (const auto& cube : fnAll<BtnStageCube>()) {
      if (cube->m_nNumber == 5 || cube->m_nNumber == 21 || cube->m_nNumber == 25) {
        EXPECT_TRUE(fnWhole(cube.get())) << cube->m_nNumber;
      }
    }
    ASSERT_TRUE(fnBack());
    ASSERT_TRUE(fnSection<SectionMenu>());
    ASSERT_TRUE(fnMenuToLobby());
    ASSERT_TRUE(fnLobbyToBattle());

    // Stage screen: the bars' ends and the foot bar's keys.
    expectWhole<CoinIAP, SoundPanel, BtnQuestionMark, BtnFreeCoin, BtnHint, BtnNoteUp>();
    fnPlayTheFootBarsEnds<NumberCube>();
    ASSERT_TRUE(fnBack());
    ASSERT_TRUE(fnSection<SectionLobby>());
    ASSERT_TRUE(fnBack());
    ASSERT_TRUE(fnMenuToTournament());

    // Tournament screen: the bar's ends, the type row and Go.
    expectWhole<CoinIAP, TournamentTypeGroup>();
    ASSERT_TRUE(fnTournamentToRun());

    // Tournament stage: the foot bar's keys, then back opens the abandon panel, whose yes leaves.
    fnPlayTheFootBarsEnds<TournamentNumberCube>();
    ASSERT_TRUE(fnBack());
    ASSERT_TRUE(tapWholeIn<AbandonPanel>("btn_yes"));
    ASSERT_TRUE(fnSection<SectionTournament>());
    ASSERT_TRUE(fnBack());
    ASSERT_TRUE(fnSection<SectionMenu>());
    fnQuit();
  }
}

}  // namespace
