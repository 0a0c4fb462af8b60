// Leaving a tournament stage: back with no and with yes, the period's end in every state of the
// screen, and replies that come after the screen has gone.
#include <gtest/gtest.h>

#include "TStageFixture.h"

namespace {

class TournamentLeaveTest : public TStageFixture {
 protected:
  // A run of two Easy stages with one cell revealed each.
  void fnStartRun(int nLeft = 3600, bool bReveal = true) {
    server.setConfig("bronze", {.stage = "2,0,0,0,0,0", .answerAmount = "1,0,0,0,0,0"});
    fnStart();
    fnLoad(nLeft);
    fnGo(bReveal);
  }
};

TEST_F(TournamentLeaveTest, BackAsksFirstNoPlaysOnWithTheStageAndYesLeavesWithNothingPosted) {
  fnStartRun();
  const int start = clockSeconds();
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(GameConfig::stage_quiz, nullptr) << "the back button drops the current record";
  ASSERT_NE(first<AbandonPanel>(), nullptr);
  EXPECT_TRUE(first<AbandonPanel>()->fnIsShown());
  host.advance(3000);
  EXPECT_EQ(clockSeconds(), start + 3) << "the clock runs under the question";
  EXPECT_FALSE(driver.tap(*blanks().front())) << "the question covers the board";

  ASSERT_TRUE(tapIn<AbandonPanel>("btn_no"));
  EXPECT_FALSE(first<AbandonPanel>()->fnIsShown());
  solve();
  host.advance(500);
  ASSERT_NE(shown<TournamentGamePassPanel>(), nullptr) << "the pass runs in full";
  const int passed = clockSeconds();
  ASSERT_TRUE(received(Exchange::BattleLog, 1));
  EXPECT_EQ(server.bodies(Exchange::BattleLog)[0]["play_mode"], 1);
  EXPECT_EQ(server.bodies(Exchange::BattleLog)[0]["play_time"], passed);
  ASSERT_TRUE(tapPassPanel());
  host.advance(kRevealMs + 4000);

  // The second stage: back, yes.
  const int cursor = TournamentStageHandler::m_nStageIndex();
  const int wrongs = played("wrong");
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapIn<AbandonPanel>("btn_yes"));
  ASSERT_NE(screen(), nullptr) << "back on the tournament screen";
  EXPECT_EQ(played("wrong"), wrongs + 1);
  EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), cursor) << "the run stays as it stood";
  EXPECT_EQ(TournamentStageHandler::m_nTime(), passed) << "an abandoned stage adds nothing";
  EXPECT_EQ(countAfterAWhile(Exchange::BattleLog), 1);
  EXPECT_EQ(server.count(Exchange::Result), 0);
}

// The period runs out in each state the screen can be in; its OK leaves, and a finished run's
// result went out with its last pass, once.
TEST_F(TournamentLeaveTest, ThePeriodsEndShowsTheNoticeInEveryStateAndItsOkLeaves) {
  enum class State { Reveal, AbandonQuestion, LastPassPanel, RunEndFigure };
  struct Case {
    const char* name;
    State state;
    int results;
  };
  const Case cases[] = {
      {"during the reveal", State::Reveal, 0},
      {"under the abandon question", State::AbandonQuestion, 0},
      {"on the last stage's pass panel", State::LastPassPanel, 1},
      {"after the run-end figure", State::RunEndFigure, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const int resultsBefore = server.count(Exchange::Result);  // one server serves every case
    server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "1,0,0,0,0,0"});
    fnStart();
    const int left = c.state == State::Reveal ? 0 : 20;
    fnLoad(left);
    fnGo(false);
    switch (c.state) {
      case State::Reveal:
        break;
      case State::AbandonQuestion:
        host.advance(kRevealMs);
        ASSERT_TRUE(tapBack());
        break;
      case State::LastPassPanel:
        host.advance(kRevealMs);
        solve();
        break;
      case State::RunEndFigure:
        host.advance(kRevealMs);
        solve();
        host.advance(1000);
        ASSERT_TRUE(tapPassPanel());
        ASSERT_NE(shown<TournamentEnd>(), nullptr);
        break;
    }
    const int clockBefore = clockSeconds();
    EXPECT_EQ(shown<TournamentTimeOutPanel>(), nullptr);
    host.advance((left + 1) * 1000.0 - (c.state == State::Reveal ? 0 : kRevealMs + 100));
    while (!shown<TournamentTimeOutPanel>() && TournamentLeaderboardTime::left >= 0) host.advance(1000);
    ASSERT_NE(shown<TournamentTimeOutPanel>(), nullptr);
    EXPECT_EQ(TournamentLeaderboardTime::left, -1);
    if (c.state == State::Reveal) {
      EXPECT_EQ(clockSeconds(), clockBefore) << "the reveal still runs";
    }

    const int wrongs = played("wrong");
    if (c.state == State::RunEndFigure) {
      EXPECT_FALSE(tapIn<TournamentTimeOutPanel>("btn_ok")) << "the figure lies above the notice";
      ASSERT_TRUE(driver.tap(*shown<TournamentEnd>()));
    } else {
      ASSERT_TRUE(tapIn<TournamentTimeOutPanel>("btn_ok"));
      EXPECT_EQ(played("wrong"), wrongs + 1);
    }
    ASSERT_NE(screen(), nullptr) << "back on the tournament screen";
    EXPECT_EQ(countAfterAWhile(Exchange::Result) - resultsBefore, c.results);
  }
}

// Replies that come after their screen has gone run nothing of it; the result's still counts.
TEST_F(TournamentLeaveTest, RepliesAfterTheScreenHasGoneOnlyAddTheBonus) {
  server.setFault(Exchange::Result, {.delayMs = 400});
  server.setFault(Exchange::BattleLog, {.delayMs = 400});
  server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "1,0,0,0,0,0", .advanceBonus = 25});
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 10);
  fnStart();
  fnLoad();
  fnGo();
  solve();
  // Leave at once by back and yes from the pass panel: the finished run was reported all the same.
  ASSERT_TRUE(tapBack());
  ASSERT_TRUE(tapIn<AbandonPanel>("btn_yes"));
  ASSERT_NE(screen(), nullptr);
  ASSERT_TRUE(wait([] { return TournamentAdvanceBonus::fnHeld() == 35; }));
  EXPECT_EQ(server.count(Exchange::Result), 1);
  EXPECT_EQ(server.count(Exchange::BattleLog), 1);
  host.advance(5000);
  EXPECT_NE(screen(), nullptr) << "nothing of the gone screen ran";
}

}  // namespace
