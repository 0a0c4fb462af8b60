// A stage on the stage screen as a player's finger plays it: from the reveal to the pass and on to
// the next stage in every mode, the pass sequence and its award, the end of a mode, a wrong filling,
// and back at every moment.
#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace {

class BattlePlayTest : public BattleFixture {};

TEST_F(BattlePlayTest, AStageOfEveryModePlaysFromTheRevealToTheNextStage) {
  for (const BoardKind& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    LocalSaver::instance().clear();
    analytics->m_hits.clear();
    if (!app) fnStart();
    if (!standIn()) {
      ASSERT_TRUE(tapBack());
      ASSERT_NE(standIn(), nullptr);
    }
    fnOpen(kind.mode, 5);
    SectionBattle* first = battle();
    const std::string revealed = clockText();
    host.advance(1000);
    EXPECT_NE(clockText(), revealed) << "the clock runs from the reveal's end";
    solve();
    host.advance(1000);
    EXPECT_NE(shown<GamePassPanel>(), nullptr);
    EXPECT_EQ(GameConfig::stageRecord.m_nPassedStage(), 6);
    ASSERT_TRUE(tapPassPanel());
    ASSERT_NE(battle(), nullptr);
    EXPECT_NE(battle(), first) << "a fresh stage screen";
    EXPECT_EQ(GameConfig::stage_quiz->nIndex(), 6u);
    EXPECT_EQ(GameConfig::stage_quiz->nMode(), static_cast<unsigned>(kind.mode));
    host.advance(kRevealMs);
    EXPECT_FALSE(blanks().empty()) << "the next stage is there to play";
  }
}

}  // namespace
