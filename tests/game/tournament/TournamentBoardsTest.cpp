// The six tournament boards against their quiz sets: every stage builds with the type's revealed
// count of given cells drawn at random (the record's flags play no part) and passes with its own
// digits; no configuration makes no digit cells; a count at or above the cells leaves one blank.
// Played by taps on a headless host as well.
#include <algorithm>
#include <functional>
#include <set>

#include "TournamentFixture.h"
#include "db/QuizJSON.h"
#include "event/QXEvent.h"
#include "runtime/headless/HeadlessHost.h"
#include "ui/mode/ModeTournamentEasy.h"
#include "ui/mode/ModeTournamentExpert.h"
#include "ui/mode/ModeTournamentHard.h"
#include "ui/mode/ModeTournamentHell.h"
#include "ui/mode/ModeTournamentMaster.h"
#include "ui/mode/ModeTournamentNormal.h"

namespace {

// A board with its cells in view, for the checks.
template <class Board>
class Open : public Board {
 public:
  using Board::Board;
  std::vector<std::shared_ptr<NumberCubeBase>> digitCells() const {
    std::vector<std::shared_ptr<NumberCubeBase>> out;
    for (int i = 0; i < static_cast<int>(this->m_hashCube.size()); ++i) out.push_back(this->m_hashCube.getValue(i));
    return out;
  }
  std::size_t revealed() const { return this->m_arShow.size(); }
};

// A board seen through what the checks need of it.
struct Built {
  std::shared_ptr<ModeBase> board;
  std::function<std::vector<std::shared_ptr<NumberCubeBase>>()> cells;
  std::function<std::size_t()> revealed;  // pieces handed to the reveal
};

template <class Board>
Built build(const TournamentRunCounts* counts) {
  auto board = std::make_shared<Open<Board>>(counts);
  return {board, [raw = board.get()] { return raw->digitCells(); }, [raw = board.get()] { return raw->revealed(); }};
}

struct TournamentBoardKind {
  const char* name;
  std::function<Built(const TournamentRunCounts*)> make;
  std::string_view set;
  int nSet;  // the set index whose revealed count the board reads
  int cells;
  int pieces;  // pieces its reveal shows
};

const std::vector<TournamentBoardKind>& kinds() {
  static const std::vector<TournamentBoardKind> all = {
      {"Easy", build<ModeTournamentEasy>, QuizJSON_Easy::value, 0, 4, 16},
      {"Normal", build<ModeTournamentNormal>, QuizJSON_Normal::value, 1, 6, 23},
      {"Hard", build<ModeTournamentHard>, QuizJSON_Hard::value, 2, 8, 30},
      {"Expert", build<ModeTournamentExpert>, QuizJSON_Expert::value, 3, 9, 33},
      {"Master", build<ModeTournamentMaster>, QuizJSON_Master::value, 4, 12, 43},
      {"Hell", build<ModeTournamentHell>, QuizJSON_Hell::value, 5, 9, 33},
  };
  return all;
}

class BoardEvents : public rt::Owner {
 public:
  explicit BoardEvents(rt::EventDispatcher& on) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &BoardEvents::onEvent));
  }
  int count(std::string_view detail) const { return static_cast<int>(std::count(details.begin(), details.end(), detail)); }
  std::vector<std::string> details;

 private:
  void onEvent(rt::Event& e) { details.push_back(static_cast<QXEvent&>(e).detail()); }
};

int givenCount(const std::vector<std::shared_ptr<NumberCubeBase>>& cells) {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return !c->m_bCanSelect; }));
}

class TournamentBoardsTest : public TournamentFixture, public ::testing::WithParamInterface<TournamentBoardKind> {};

// Every stage of the set, with the revealed count of the board's set index (the counts differ per
// set, so a board reading another set's entry is caught): the given cells show the record's digits,
// the blank ones are empty, and the record's digits in the blanks pass once.
TEST_P(TournamentBoardsTest, EveryStageRevealsTheDrawnCountAndPassesWithItsDigits) {
  const auto& kind = GetParam();
  const TournamentRunCounts counts{{}, {1, 2, 3, 4, 5, 6}};
  const int amount = counts.fnAnswerAmount(kind.nSet);
  std::vector<int> givenAt(static_cast<std::size_t>(kind.cells), 0);
  for (const auto& quiz : records(kind.set)) {
    SCOPED_TRACE(quiz->nIndex());
    GameConfig::stage_quiz = quiz;
    const auto question = quiz->arQuestion();
    auto [board, cells, revealed] = kind.make(&counts);
    BoardEvents events(*board);
    const auto digit = cells();
    ASSERT_EQ(static_cast<int>(digit.size()), kind.cells);
    ASSERT_EQ(static_cast<int>(revealed()), kind.pieces);
    ASSERT_EQ(givenCount(digit), amount);
    for (std::size_t i = 0; i < digit.size(); ++i) {
      if (digit[i]->m_bCanSelect) {
        EXPECT_EQ(digit[i]->m_nPlayerAns, -1);
        continue;
      }
      EXPECT_EQ(digit[i]->m_nPlayerAns, quiz->arNumber()[i]);
      ++givenAt[i];
    }
    for (std::size_t i = 0; i < digit.size(); ++i) {
      if (!digit[i]->m_bCanSelect) continue;
      board->fnGetNextHintPosition();
      board->fnSelectNumber(quiz->arNumber()[i]);
    }
    EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_STAGE_PASS_EVENT});
    EXPECT_EQ(quiz->arQuestion(), question);
    board->fnDestory();
  }
  // Over the whole set every cell, the first and the last included, is given now and then.
  for (std::size_t i = 0; i < givenAt.size(); ++i) EXPECT_GT(givenAt[i], 0) << "cell " << i;
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

// For every count the board gives min(count, cells - 1) cells; a count the configuration lacks reads 0.
TEST_P(TournamentBoardsTest, GivesTheSmallerOfTheCountAndTheCells) {
  const auto& kind = GetParam();
  GameConfig::stage_quiz = records(kind.set)[10];
  for (int amount = -1; amount <= kind.cells + 2; ++amount) {
    SCOPED_TRACE(amount);
    const TournamentRunCounts counts{{}, std::vector<int>(6, amount)};
    auto [board, cells, revealed] = kind.make(&counts);
    EXPECT_EQ(givenCount(cells()), std::clamp(amount, 0, kind.cells - 1));
    board->fnDestory();
  }
  const TournamentRunCounts shortList{{}, {1}};
  auto [board, cells, revealed] = kind.make(&shortList);
  EXPECT_EQ(givenCount(cells()), kind.nSet == 0 ? 1 : 0);
}

// The given cells are drawn anew at every build of the same stage.
TEST_P(TournamentBoardsTest, TwoBuildsOfAStageUsuallyGiveOtherCells) {
  const auto& kind = GetParam();
  GameConfig::stage_quiz = records(kind.set)[3];
  const TournamentRunCounts counts{{}, std::vector<int>(6, 1)};
  std::set<int> given;
  for (int n = 0; n < 12; ++n) {
    auto [board, cells, revealed] = kind.make(&counts);
    const auto digit = cells();
    for (const auto& c : digit)
      if (!c->m_bCanSelect) given.insert(c->m_nCubeIndex);
  }
  EXPECT_GE(given.size(), 3u);
}

// Without a configuration: no digit cells; operators, equals glyphs and answers are still revealed
// and the stage still starts.
TEST_P(TournamentBoardsTest, WithoutAConfigurationItMakesNoDigitCells) {
  const auto& kind = GetParam();
  GameConfig::stage_quiz = records(kind.set)[0];
  auto [board, cells, revealed] = kind.make(nullptr);
  BoardEvents events(*board);
  EXPECT_TRUE(cells().empty());
  EXPECT_EQ(static_cast<int>(revealed()), kind.pieces - kind.cells);
  time.advance(5000);
  EXPECT_EQ(events.count(QXEvent::QX_GAME_START), 1);
  EXPECT_FALSE(board->fnGetNextHintPosition());
  board->fnSelectNumber(3);
  EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_GAME_START});
  traces.lines.clear();
}

// A count at or above the cells would leave nothing to fill and a paid stage that never passes: one
// cell stays blank, with a trace, and its digit passes the stage.
TEST_P(TournamentBoardsTest, ACountAtOrAboveTheCellsLeavesOneBlankToFill) {
  const auto& kind = GetParam();
  const auto quiz = records(kind.set)[0];
  GameConfig::stage_quiz = quiz;
  for (const int amount : {kind.cells, kind.cells + 7}) {
    SCOPED_TRACE(amount);
    traces.lines.clear();
    const TournamentRunCounts counts{{}, std::vector<int>(6, amount)};
    auto [board, cells, revealed] = kind.make(&counts);
    BoardEvents events(*board);
    const auto digit = cells();
    EXPECT_EQ(givenCount(digit), kind.cells - 1);
    EXPECT_TRUE(traces.has("tournament board: revealed-cell count " + std::to_string(amount) + " leaves no blank of " +
                           std::to_string(kind.cells) + " cells: " + std::to_string(kind.cells - 1) + " given"));
    const auto blank = std::find_if(digit.begin(), digit.end(), [](const auto& c) { return c->m_bCanSelect; });
    ASSERT_NE(blank, digit.end());
    ASSERT_TRUE(board->fnGetNextHintPosition());
    board->fnSelectNumber(quiz->arNumber()[static_cast<std::size_t>(blank - digit.begin())]);
    EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_STAGE_PASS_EVENT});
    board->fnDestory();
  }
  traces.lines.clear();
}

INSTANTIATE_TEST_SUITE_P(Sets, TournamentBoardsTest, ::testing::ValuesIn(kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// Played as a finger would: the revealed board on a host, taps on its cells. A tap on a given cell
// selects nothing; taps on the blanks with the record's digits pass, after a wrong digit fails once.
// Nothing of it reaches the store, and the cells still show their entries after the pass.
TEST_F(TournamentFixture, PlayedByTapsOnAHost) {
  rt::HeadlessHost host;
  SeededRandom seeded(7);
  GameConfig::stage_quiz = records(QuizJSON_Master::value)[42];
  const Quiz& quiz = *GameConfig::stage_quiz;
  const TournamentRunCounts counts{{}, {0, 0, 0, 0, 4, 0}};
  auto board = std::make_shared<Open<ModeTournamentMaster>>(&counts);
  host.stage().addChild(board);
  BoardEvents events(*board);
  host.advance(5000);
  ASSERT_EQ(events.count(QXEvent::QX_GAME_START), 1);
  events.details.clear();

  const auto cells = board->digitCells();
  ASSERT_EQ(givenCount(cells), 4);
  const auto given = std::find_if(cells.begin(), cells.end(), [](const auto& c) { return !c->m_bCanSelect; });
  host.tap((*given)->m_po.x, (*given)->m_po.y);
  EXPECT_TRUE(events.details.empty());

  std::size_t last = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i]->m_bCanSelect) last = i;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]->m_bCanSelect) continue;
    host.tap(cells[i]->m_po.x, cells[i]->m_po.y);
    ASSERT_EQ(events.details.back(), QXEvent::QX_CUBE_SELECT_EVENT);
    board->fnSelectMemo(5);
    board->fnDelNumber();
    if (i == last) {
      board->fnSelectNumber(quiz.arNumber()[i] % 9 + 1);
      EXPECT_EQ(events.details.back(), QXEvent::QX_STAGE_NOT_PASS_EVENT);
    }
    board->fnSelectNumber(quiz.arNumber()[i]);
  }
  EXPECT_EQ(events.count(QXEvent::QX_STAGE_NOT_PASS_EVENT), 1);
  EXPECT_EQ(events.details.back(), QXEvent::QX_STAGE_PASS_EVENT);
  board->fnGamePass();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->m_nPlayerAns, quiz.arNumber()[i]);
    EXPECT_FALSE(LocalSaver::instance().getValue("cube_5_" + std::to_string(quiz.nIndex()) + "_" + std::to_string(i)));
  }
  board->fnDestory();
}

}  // namespace
