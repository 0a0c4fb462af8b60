// A stage passed while the disk is full: what the pass shows (the raised record, the cleared cells,
// the coins paid) is what the game reads on, and it reaches the store's file with the first commit
// after the disk has room again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "runtime/store/DataDirectory.h"
#include "support/FullDisk.h"
#include "support/TraceCapture.h"

namespace {

class BattleFullDiskTest : public BattleFixture {
 protected:
  static std::string onDisk(const std::string& key) {
    return storedOnDisk(rt::dataDirectory() / "LocalSave.sqlite", key);
  }
  // A stored value as the file's quoting shows it.
  static std::string quoted(const std::string& key) {
    const rt::StoredValue v = LocalSaver::instance().getValue(key);
    return v && std::holds_alternative<std::string>(*v) ? "'" + stored(key) + "'" : stored(key);
  }
};

TEST_F(BattleFullDiskTest, APassTheDiskRefusesIsKeptAsShownAndWrittenOnceTheDiskHasRoom) {
  GameConfig::stageRecord.m_nHard(5);
  setCoins(1000);
  fnOpen(3, 5);
  std::vector<std::string> cells;
  for (const auto& cell : blanks()) cells.push_back("cube_3_5_" + std::to_string(cell->m_nCubeIndex));
  solve(1);
  const auto last = blanks().back();
  ASSERT_TRUE(tapCell(*last));
  TraceCapture traces;
  {
    FullDisk full;
    ASSERT_TRUE(tapKey(solution(*last)));
    host.advance(1000);
    ASSERT_NE(shown<GamePassPanel>(), nullptr);
    EXPECT_EQ(GameConfig::stageRecord.m_nHard(), 6);
    EXPECT_EQ(coins(), 1025);
    EXPECT_EQ(stored("earned_coin_3_5"), "25");
    EXPECT_EQ(stored(cells.front()), stored(cells.back())) << "every cell cleared";
    EXPECT_EQ(onDisk("STAGE_RECORD_HARD"), "5") << "the file still holds the stage before its pass";
    EXPECT_EQ(onDisk("COIN_RECORD"), "1000");
    EXPECT_EQ(onDisk("earned_coin_3_5"), "absent");
    EXPECT_NE(onDisk(cells.front()), quoted(cells.front()));
  }
  EXPECT_TRUE(traces.has("store: a commit failed (database or disk is full)"));
  ASSERT_TRUE(tapPassPanel());  // the next stage's first saves commit
  ASSERT_EQ(GameConfig::stage_quiz->nIndex(), 6u);
  EXPECT_EQ(onDisk("STAGE_RECORD_HARD"), "6");
  EXPECT_EQ(onDisk("COIN_RECORD"), "1025");
  EXPECT_EQ(onDisk("earned_coin_3_5"), "25");
  EXPECT_EQ(onDisk("time_3_5"), "'00:00'");
  for (const auto& key : cells) EXPECT_EQ(onDisk(key), quoted(key)) << key;
}

}  // namespace
