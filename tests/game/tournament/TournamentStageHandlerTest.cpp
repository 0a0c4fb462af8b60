// The run draw: by the configured counts in the set order Easy, Normal, Hard, Expert, Master, Hell,
// each group distinct and in random order, only the sets with a count decoded, and the cursor.
#include <algorithm>
#include <set>
#include <string>

#include "TournamentFixture.h"
#include "db/QuizJSON.h"

namespace {

using TournamentStageHandlerTest = TournamentFixture;

// The run as (mode, stage index) pairs.
std::vector<std::pair<unsigned, unsigned>> run() {
  std::vector<std::pair<unsigned, unsigned>> out;
  for (const auto& quiz : TournamentStageHandler::m_arStage()) out.emplace_back(quiz->nMode(), quiz->nIndex());
  return out;
}

// The mode numbers of the run, in play order.
std::vector<unsigned> modes() {
  std::vector<unsigned> out;
  for (const auto& quiz : TournamentStageHandler::m_arStage()) out.push_back(quiz->nMode());
  return out;
}

TEST_F(TournamentStageHandlerTest, DrawsEachSetByItsCountInSetOrder) {
  struct Case {
    const char* what;
    std::vector<int> counts;
    std::vector<unsigned> modes;
  };
  const std::vector<Case> cases = {
      {"two Easy, one Hard", {2, 0, 1, 0, 0, 0}, {1, 1, 3}},
      {"one of each", {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 7}},
      {"Hell and Normal", {0, 2, 0, 0, 0, 3}, {2, 2, 7, 7, 7}},
      {"only five counts: Hell reads 0", {0, 0, 0, 1, 2}, {4, 5, 5}},
      {"counts below 0 are skipped", {-3, 1, 0, 0, 0, -1}, {2}},
      {"more counts than sets", {1, 0, 0, 0, 0, 0, 9}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int called = 0;
    const TournamentRunCounts counts{c.counts, {}};
    TournamentStageHandler::fnSetStageByMode(&counts, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(modes(), c.modes);
    const auto drawn = run();
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size()) << "no stage twice";
    EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), 0);
    EXPECT_EQ(TournamentStageHandler::m_nTime(), 0);
  }
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

// A set is decoded into the puzzle store only when it has a count: with none, the store keeps what
// it held; otherwise it ends holding the last set drawn from.
TEST_F(TournamentStageHandlerTest, DecodesOnlyTheSetsItDrawsFrom) {
  auto held = [] { return QuizDB::fnGetInstance().fnGetQuiz(1)->nMode(); };
  records(QuizJSON_Special1::value);
  const TournamentRunCounts none{{0, 0, 0, 0, 0, 0}, {}};
  TournamentStageHandler::fnSetStageByMode(&none, [] {});
  EXPECT_EQ(held(), 9u);
  const TournamentRunCounts easyAndHard{{2, 0, 1, 0, 0, 0}, {}};
  TournamentStageHandler::fnSetStageByMode(&easyAndHard, [] {});
  EXPECT_EQ(held(), 3u);
}

TEST_F(TournamentStageHandlerTest, GroupsComeInRandomOrderAndDifferFromRunToRun) {
  const TournamentRunCounts counts{{5, 0, 0, 0, 0, 0}, {}};
  std::set<std::vector<std::pair<unsigned, unsigned>>> runs;
  bool unsorted = false;
  for (int n = 0; n < 20; ++n) {
    TournamentStageHandler::fnSetStageByMode(&counts, [] {});
    const auto drawn = run();
    runs.insert(drawn);
    unsorted = unsorted || !std::is_sorted(drawn.begin(), drawn.end());
  }
  EXPECT_GT(runs.size(), 15u);
  EXPECT_TRUE(unsorted);
}

// A run holds at most MAX_STAGES stages, whatever the counts: they are cut from the last set first,
// the sets before keep theirs, and each set still gives distinct stages in random order (a count of
// a whole set, or more, gives that many of it, not the set).
TEST_F(TournamentStageHandlerTest, ARunHoldsAtMostTheBoundCutFromTheLastSetFirst) {
  const int max = TournamentStageHandler::MAX_STAGES;
  const int easy = QuizJSON_Easy::fnGetTotalStage();
  ASSERT_GT(easy, max);
  struct Case {
    const char* what;
    std::vector<int> counts;
    std::vector<int> perSet;  // stages of modes 1, 2, 3, 4, 5, 7 in the run
  };
  const std::vector<Case> cases = {
      {"just the bound", {30, 0, 20, 0, 0, 0}, {30, 0, 20, 0, 0, 0}},
      {"one over: the last set gives one less", {30, 0, 21, 0, 0, 0}, {30, 0, 20, 0, 0, 0}},
      {"the bound reached in the middle", {0, 40, 0, 30, 5, 5}, {0, 40, 0, 10, 0, 0}},
      {"the whole Easy set", {easy, 1}, {max, 0, 0, 0, 0, 0}},
      {"more than the Easy set", {easy + 1}, {max, 0, 0, 0, 0, 0}},
      {"100000 of each", {100000, 100000, 100000, 100000, 100000, 100000}, {max, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    traces.lines.clear();
    const TournamentRunCounts counts{c.counts, {}};
    int called = 0;
    TournamentStageHandler::fnSetStageByMode(&counts, [&] { ++called; });
    EXPECT_EQ(called, 1);
    std::vector<int> perSet(6);
    const unsigned setOf[] = {0, 0, 1, 2, 3, 4, 0, 5};  // mode number to set index
    for (const unsigned mode : modes()) ++perSet[setOf[mode]];
    EXPECT_EQ(perSet, c.perSet);
    auto drawn = run();
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size()) << "no stage twice";
    EXPECT_FALSE(std::is_sorted(drawn.begin(), drawn.end())) << "random order within each set";
    const bool cut = std::string(c.what) != "just the bound";
    EXPECT_EQ(traces.has("a run holds at most " + std::to_string(max)), cut);
    EXPECT_FALSE(traces.has("fnGetRanArray")) << "no set is asked for more than it holds";
  }
}

TEST_F(TournamentStageHandlerTest, TheCursorServesTheRunThenNothing) {
  const TournamentRunCounts counts{{2}, {}};
  TournamentStageHandler::fnSetStageByMode(&counts, [] {});
  const auto stages = TournamentStageHandler::m_arStage();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(TournamentStageHandler::m_quiz(), stages[0]);
  EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), 1);
  EXPECT_EQ(TournamentStageHandler::m_quiz(), stages[1]);
  EXPECT_EQ(TournamentStageHandler::m_quiz(), nullptr);
  EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), 3);
  EXPECT_EQ(TournamentStageHandler::m_quiz(), nullptr);
  EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), 4);
}

TEST_F(TournamentStageHandlerTest, AnEmptyRunStillCallsBack) {
  int called = 0;
  const TournamentRunCounts zero{{0, 0, 0, 0, 0, 0}, {}};
  TournamentStageHandler::fnSetStageByMode(&zero, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(TournamentStageHandler::m_arStage().empty());
  EXPECT_EQ(TournamentStageHandler::m_quiz(), nullptr);
}

// Without a configuration the old run is cleared, nothing is drawn and the callback does not run.
TEST_F(TournamentStageHandlerTest, WithoutAConfigurationNothingIsDrawn) {
  const TournamentRunCounts counts{{2}, {}};
  TournamentStageHandler::fnSetStageByMode(&counts, [] {});
  TournamentStageHandler::m_quiz();
  TournamentStageHandler::m_nTime(95);
  int called = 0;
  TournamentStageHandler::fnSetStageByMode(nullptr, [&] { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(TournamentStageHandler::m_arStage().empty());
  EXPECT_EQ(TournamentStageHandler::m_nStageIndex(), 0);
  EXPECT_EQ(TournamentStageHandler::m_nTime(), 0);
  EXPECT_TRUE(traces.has("no configuration"));
}

// The run holds its records: a later decode of the puzzle store (the lobby's) leaves them intact.
TEST_F(TournamentStageHandlerTest, TheRunOutlivesALaterDecode) {
  const TournamentRunCounts counts{{0, 0, 0, 0, 3}, {}};
  TournamentStageHandler::fnSetStageByMode(&counts, [] {});
  const auto before = run();
  records(QuizJSON_Special2::value);
  EXPECT_EQ(run(), before);
  for (const auto& quiz : TournamentStageHandler::m_arStage()) EXPECT_EQ(quiz->arNumber().size(), 12u);
}

}  // namespace
