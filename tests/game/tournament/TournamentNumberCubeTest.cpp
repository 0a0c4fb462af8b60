// The tournament cell plays as the single-player cell but keeps nothing: no key is made or
// changed, saved single-player progress of the same stage is ignored and left as it was.
#include "TournamentFixture.h"
#include "db/QuizJSON.h"
#include "item/NumberCube.h"
#include "item/TournamentNumberCube.h"

namespace {

using TournamentNumberCubeTest = TournamentFixture;

TEST_F(TournamentNumberCubeTest, PlaysWithoutTouchingTheStore) {
  GameConfig::stage_quiz = records(QuizJSON_Normal::value)[14];
  const std::string key = "cube_2_15_3";
  struct Case {
    const char* what;
    std::function<void(TournamentNumberCube&)> play;
    int entry;
    bool selectable;
  };
  const std::vector<Case> cases = {
      {"digits", [](auto& c) { c.fnSelectNumber(7); c.fnSelectNumber(3); }, 3, true},
      {"marks", [](auto& c) { c.fnSelectMemo(2); c.fnSelectMemo(5); }, -1, true},
      {"digit then delete", [](auto& c) { c.fnSelectNumber(4); c.fnDelNumber(); }, -1, true},
      {"hint", [](auto& c) { c.fnSelectMemo(8); c.fnHintNumber(); }, 6, false},
      {"digit then pass", [](auto& c) { c.fnSelectNumber(9); c.fnGamePass(); }, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TournamentNumberCube cube(3, 6, false, true);
    EXPECT_EQ(cube.m_nPlayerAns, -1);
    c.play(cube);
    EXPECT_EQ(cube.m_nPlayerAns, c.entry);
    EXPECT_EQ(cube.m_bCanSelect, c.selectable);
    EXPECT_FALSE(LocalSaver::instance().getValue(key));
  }
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

TEST_F(TournamentNumberCubeTest, SavedProgressOfTheSameStageIsIgnoredAndKept) {
  GameConfig::stage_quiz = records(QuizJSON_Normal::value)[14];
  for (const char* saved : {"number:4", "memo:2,5", "hint"}) {
    SCOPED_TRACE(saved);
    LocalSaver::instance().save("cube_2_15_3", std::string(saved));
    TournamentNumberCube cube(3, 6, false, true);
    EXPECT_EQ(cube.m_nPlayerAns, -1);
    EXPECT_TRUE(cube.m_bCanSelect);
    cube.fnSelectNumber(1);
    cube.fnGamePass();
    EXPECT_EQ(LocalSaver::instance().getValue("cube_2_15_3"), rt::StoredValue(rt::StoreValue(std::string(saved))));
  }
}

// Given and answer cells hold their value from the start, as on the single-player cell.
TEST_F(TournamentNumberCubeTest, GivenAndAnswerCellsHoldTheirValue) {
  for (int value : {7, -10, 45, 0}) {
    TournamentNumberCube given(0, value, value != 7);
    EXPECT_EQ(given.m_nPlayerAns, value);
    EXPECT_FALSE(given.m_bCanSelect);
  }
}

}  // namespace
