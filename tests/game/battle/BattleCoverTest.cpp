// What covers the stage screen takes the taps that fall on it: the quit dialog over everything, and
// the foot bar's open scratch pad over the board while the wrong-answer clip has the bar switched
// off. A finger on them never reaches what lies beneath.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "button/BtnNoteUp.h"
#include "button/BtnQuestionMark.h"
#include "runtime/input/KeyEvent.h"
#include "support/PadCover.h"
#include "ui/ExitPanel.h"
#include "ui/GameFootBar.h"
#include "ui/HowToPlayPanel.h"

namespace {

class BattleCoverTest : public BattleFixture {};

// On a window wider than the design, so the dialog's backdrop must reach past the design's sides.
TEST_F(BattleCoverTest, TheQuitDialogTakesEveryTapOutsideItUntilNoClosesIt) {
  host.resize(1280, 1280);
  fnOpen(3, 8);
  auto help = nodesOf<BtnQuestionMark>(*fnCurrent()).front();
  ASSERT_FALSE(host.pressKey(rt::KeyEvent::kBack));
  ASSERT_NE(shownIn<ExitPanel>(app), nullptr);

  EXPECT_FALSE(driver.tap(*help)) << "the help button lies under the dialog's backdrop";
  EXPECT_FALSE(tapBack()) << "so does the top bar's back button";
  EXPECT_FALSE(tapCell(*blanks().front()));
  EXPECT_FALSE(tapKey(1));
  host.tap(5, 5);
  host.tap(1275, 1275);
  host.advance(300);
  EXPECT_EQ(shown<HowToPlayPanel>(), nullptr);
  ASSERT_NE(battle(), nullptr) << "the stage screen stays";
  EXPECT_EQ(played("button"), 0);

  // The back key again leaves the dialog open, placed anew.
  host.pressKey(rt::KeyEvent::kBack);
  auto dialog = shownIn<ExitPanel>(app);
  ASSERT_NE(dialog, nullptr);
  EXPECT_DOUBLE_EQ(dialog->x(), 360 + GameConfig::object_adjuct_position_x);

  ASSERT_TRUE(tapNamedIn(*dialog, "btn_no"));
  EXPECT_EQ(shownIn<ExitPanel>(app), nullptr);
  ASSERT_TRUE(driver.tap(*help));
  EXPECT_NE(shown<HowToPlayPanel>(), nullptr) << "the screen answers again once the dialog is closed";
}

// The pad stays open through the wrong-answer clip; a tap on it there must not select the cell
// beneath, or the next key would overwrite a digit the player cannot see.
TEST_F(BattleCoverTest, TheOpenPadTakesTapsWhileTheWrongClipHasTheBarOff) {
  fnOpen(3, 8);
  solve(1);
  const auto cells = blanks();
  const auto last = cells.back();
  ASSERT_TRUE(tapCell(*last));
  ASSERT_TRUE(driver.tap(*nodesOf<BtnNoteUp>(*fnCurrent()).front()));
  host.advance(300);  // the pad has slid up
  auto bar = nodesOf<GameFootBar>(*fnCurrent()).front();
  const auto filled = std::vector(cells.begin(), cells.end() - 1);
  const auto onPad = fnPointOnPadOver(host, *bar, filled);
  ASSERT_TRUE(onPad) << "the open pad covers a filled cell";

  ASSERT_TRUE(tapKey(solution(*last) % 9 + 1));  // wrong: the clip comes in, the bar goes off
  ASSERT_EQ(played("wrong"), 1);
  host.advance(300);
  EXPECT_TRUE(fnTapTakenBy(host, *onPad, *bar)) << "the bar still takes the taps on its pad";
  host.advance(1000);  // the clip is over, the bar on again

  const std::vector<int> before = fnPlayerDigits(filled);
  ASSERT_TRUE(tapKey(solution(*last))) << "the key goes to the cell chosen before the clip";
  EXPECT_EQ(fnPlayerDigits(filled), before) << "no hidden digit was overwritten";
  host.advance(1000);
  EXPECT_NE(shown<GamePassPanel>(), nullptr);
}

}  // namespace
