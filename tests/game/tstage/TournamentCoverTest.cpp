// The tournament stage's foot bar keeps the taps on its open scratch pad while the wrong-answer
// notice has the bar switched off: the cell beneath is never selected.
#include <gtest/gtest.h>

#include "TStageFixture.h"
#include "button/BtnNoteUp.h"
#include "support/PadCover.h"
#include "ui/TournamentFootBar.h"

namespace {

class TournamentCoverTest : public TStageFixture {};

TEST_F(TournamentCoverTest, TheOpenPadTakesTapsWhileTheWrongNoticeHasTheBarOff) {
  server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "0,0,0,0,0,0"});
  fnStart();
  fnLoad();
  fnGo();
  const auto cells = blanks();
  ASSERT_GE(cells.size(), 2u);
  const auto last = cells.back();
  const auto filled = std::vector(cells.begin(), cells.end() - 1);
  for (const auto& cell : filled) {
    ASSERT_TRUE(driver.tap(*cell));
    ASSERT_TRUE(tapKey(solution(*cell)));
  }
  ASSERT_TRUE(driver.tap(*last));
  ASSERT_TRUE(driver.tap(*first<BtnNoteUp>()));
  host.advance(300);  // the pad has slid up
  auto bar = first<TournamentFootBar>();
  const auto onPad = fnPointOnPadOver(host, *bar, filled);
  ASSERT_TRUE(onPad) << "the open pad covers a filled cell";

  const int wrongs = played("wrong");
  ASSERT_TRUE(tapKey(solution(*last) % 9 + 1));
  ASSERT_EQ(played("wrong"), wrongs + 1);
  host.advance(300);
  EXPECT_TRUE(fnTapTakenBy(host, *onPad, *bar)) << "the bar still takes the taps on its pad";
  host.advance(1000);

  const std::vector<int> before = fnPlayerDigits(filled);
  ASSERT_TRUE(tapKey(solution(*last))) << "the key goes to the cell chosen before the notice";
  EXPECT_EQ(fnPlayerDigits(filled), before) << "no hidden digit was overwritten";
  host.advance(500);
  EXPECT_NE(shown<TournamentGamePassPanel>(), nullptr);
}

}  // namespace
