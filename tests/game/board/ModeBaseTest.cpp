// The board engine on a small grid: the exact evaluator, when a board evaluates, selection, input
// routing and the hint walk.
#include "base/ModeBase.h"

#include "BoardFixture.h"

namespace {

class ModeBaseTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    board = fnEasyBoard();
    log.listen(*board);
  }
  // Makes blank cell i the selection as a tap does.
  void select(int i) { tap(*board->m_hashCube.getValue(i)); }
  void fill(int i, int digit) {
    select(i);
    board->fnSelectNumber(digit);
  }
  int passes() const { return log.count(QXEvent::QX_STAGE_PASS_EVENT); }
  int fails() const { return log.count(QXEvent::QX_STAGE_NOT_PASS_EVENT); }

  std::shared_ptr<GridBoard> board;
  EventLog log;
};

TEST_F(ModeBaseTest, HalfStepIsSeventyAndPiecesStandOnIt) {
  EXPECT_EQ(board->m_nGapWidth, 70);
  EXPECT_EQ(board->m_nGapHeight, 70);
  const auto cell3 = board->m_hashCube.getValue(3);
  EXPECT_EQ(cell3->m_po, (rt::Point{359, 540}));
  EXPECT_EQ(board->m_arShow.size(), 16u);
}

TEST_F(ModeBaseTest, EvaluatorFoldsProductsFirstAndComputesExactly) {
  struct Case {
    std::vector<int> items;
    std::optional<Rational> value;
  };
  const auto third = Rational::fnOf(1, 3);
  const std::vector<Case> cases = {
      {{}, Rational(0)},
      {{5}, Rational(0)},
      {{5, 1}, Rational(0)},
      {{2, 1, 9, 4, 3, 3, 4}, Rational(14)},  // 2 + 9 / 3 x 4
      {{8, 2, 2, 2, 3}, Rational(3)},
      {{8, 4, 2, 4, 2}, Rational(2)},
      {{3, 4, 2, 3, 4}, Rational(6)},         // through 3/2
      {{1, 4, 3, 3, 7, 3, 3}, Rational(7)},   // 1/3 x 7 x 3 is 7 exactly
      {{1, 4, 3}, third},
      {{8, 2, 6, 4, 2}, Rational(5)},
      {{7, 4, 2}, Rational::fnOf(7, 2)},
      {{2, 7, 3}, std::nullopt},              // no such operator
      {{2, 0, 3}, std::nullopt},
      {{4, 4, 0}, std::nullopt},              // division by zero
      {{2, 1, 3, 1}, std::nullopt},           // an operator without its right value
  };
  for (const auto& c : cases) EXPECT_EQ(board->fnCalculateAnswer(c.items), c.value) << ::testing::PrintToString(c.items);
}

TEST_F(ModeBaseTest, OnlyTheDigitThatFillsTheLastEmptyCellEvaluates) {
  fill(0, 6);
  fill(1, 2);
  EXPECT_EQ(board->calculations, 0);
  fill(3, 4);
  EXPECT_EQ(passes(), 1);
  EXPECT_EQ(fails(), 0);
  board->fnSelectNumber(4);  // the same digit again evaluates again
  EXPECT_EQ(passes(), 2);
}

TEST_F(ModeBaseTest, AnyFillingThatSatisfiesEveryEquationPassesAndOthersFail) {
  // 4 + 4 = 8, 2 x 6 = 12, 4 / 2 = 2, 4 - 6 = -2: every cell blank, so nothing is given.
  fnSetQuiz(kEasyNumber, kEasyOperator, kEasyAnswer, {1, 1, 1, 1}, 1, 16);
  auto open = fnEasyBoard();
  EventLog openLog;
  openLog.listen(*open);
  const std::vector<int> other{4, 4, 2, 6};
  for (int i = 0; i < 4; ++i) {
    tap(*open->m_hashCube.getValue(i));
    open->fnSelectNumber(other[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(openLog.count(QXEvent::QX_STAGE_PASS_EVENT), 1);
  open->fnSelectNumber(7);  // 4 - 7 is not -2
  EXPECT_EQ(openLog.count(QXEvent::QX_STAGE_NOT_PASS_EVENT), 1);
  EXPECT_EQ(openLog.count(QXEvent::QX_STAGE_PASS_EVENT), 1);
}

TEST_F(ModeBaseTest, RecordsThatCannotPassRaiseNotPass) {
  struct Case {
    const char* name;
    std::vector<int> ops;
    std::vector<int> answer;
    int digit;  // entered into cell 0; the other cells are given
  };
  const std::vector<Case> cases = {
      {"an operator code 7", {1, 4, 2, 7}, kEasyAnswer, 6},
      {"an answer too many", kEasyOperator, {8, 12, 2, -2, 0}, 6},
      {"an answer too few", kEasyOperator, {8, 12, 2}, 6},
      {"an operator slot missing", {1, 4, 2}, kEasyAnswer, 6},
      // 7 / 2 is 3.5, never 3; the other three equations hold.
      {"a fraction against a whole answer", {4, 1, 2, 3}, {3, 12, 10, -2}, 7},
  };
  unsigned stage = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnSetQuiz(kEasyNumber, c.ops, c.answer, {1, 0, 0, 0}, 1, ++stage);
    auto b = fnEasyBoard();
    EventLog l;
    l.listen(*b);
    tap(*b->m_hashCube.getValue(0));
    b->fnSelectNumber(c.digit);
    EXPECT_EQ(l.count(QXEvent::QX_STAGE_NOT_PASS_EVENT), 1);
    EXPECT_EQ(l.count(QXEvent::QX_STAGE_PASS_EVENT), 0);
  }
}

TEST_F(ModeBaseTest, MarksAndDeletesNeverEvaluate) {
  fill(0, 6);
  fill(1, 2);
  fill(3, 4);
  ASSERT_EQ(passes(), 1);
  board->fnSelectMemo(5);
  board->fnDelNumber();
  board->fnSelectMemo(2);
  EXPECT_EQ(board->calculations, 1);
  EXPECT_EQ(board->m_hashCube.getValue(3)->m_nPlayerAns, -1);
  // A digit elsewhere while a cell shows marks raises nothing either.
  fill(0, 6);
  EXPECT_EQ(board->calculations, 1);
}

TEST_F(ModeBaseTest, ABoardRestoredFullEvaluatesOnlyAtTheNextDigitOrHint) {
  LocalSaver::instance().save("cube_1_15_0", std::string("number:6"));
  LocalSaver::instance().save("cube_1_15_1", std::string("hint"));
  LocalSaver::instance().save("cube_1_15_3", std::string("number:4"));
  for (bool byHint : {false, true}) {
    SCOPED_TRACE(byHint ? "hint" : "digit");
    auto restored = fnEasyBoard();
    EventLog l;
    l.listen(*restored);
    time.advance(2000);  // the whole reveal
    EXPECT_EQ(restored->calculations, 0);
    EXPECT_EQ(l.count(QXEvent::QX_GAME_START), 1);
    tap(*restored->m_hashCube.getValue(3));
    if (byHint) {
      restored->fnHintNumber();
    } else {
      restored->fnSelectNumber(4);
    }
    EXPECT_EQ(l.count(QXEvent::QX_STAGE_PASS_EVENT), 1);
    LocalSaver::instance().save("cube_1_15_3", std::string("number:4"));
  }
}

TEST_F(ModeBaseTest, HintFillsTheSelectionLocksItAndClearsTheSelection) {
  fill(0, 6);
  select(1);
  board->fnHintNumber();  // cell 3 is still empty
  EXPECT_EQ(board->calculations, 0);
  const auto hinted = board->m_hashCube.getValue(1);
  EXPECT_EQ(hinted->m_nPlayerAns, 2);
  EXPECT_FALSE(hinted->m_bCanSelect);
  EXPECT_FALSE(hinted->mouseEnabled());
  EXPECT_FALSE(board->m_currrentSelectCube);
  // With nothing selected, input does nothing.
  board->fnSelectNumber(5);
  board->fnSelectMemo(5);
  board->fnDelNumber();
  board->fnHintNumber();
  EXPECT_EQ(storedText("cube_1_15_3"), "");
  EXPECT_EQ(hinted->m_nPlayerAns, 2);
  // The hint on the last empty cell evaluates at once.
  select(3);
  board->fnHintNumber();
  EXPECT_EQ(passes(), 1);
}

TEST_F(ModeBaseTest, ATapSelectsTheCellDeselectsTheOthersAndTheBoardSaysSo) {
  select(0);
  select(1);
  EXPECT_EQ(board->m_currrentSelectCube, board->m_hashCube.getValue(1));
  EXPECT_EQ(log.count(QXEvent::QX_CUBE_SELECT_EVENT), 2);
  auto frame = [&](int i) { return std::dynamic_pointer_cast<rt::Clip>(board->m_hashCube.getValue(i)->getChildAt(0))->currentFrame(); };
  EXPECT_EQ(frame(0), 1);
  EXPECT_EQ(frame(1), 2);
  select(1);  // again: the same steps again
  EXPECT_EQ(log.count(QXEvent::QX_CUBE_SELECT_EVENT), 3);
  // Events from other cells, or that carry no cell of this board, select nothing.
  QXEvent stray(QXEvent::QX_EVENT, QXEvent::QX_CUBE_SELECT_EVENT);
  stray.m_eventArgs = static_cast<rt::EventDispatcher*>(board->m_hashCube.getValue(2).get());
  board->m_hashCube.getValue(0)->dispatchEvent(stray);
  EXPECT_EQ(board->m_currrentSelectCube, board->m_hashCube.getValue(1));
  // Digits, marks and deletes keep the selection.
  board->fnSelectNumber(3);
  board->fnSelectMemo(3);
  board->fnDelNumber();
  EXPECT_EQ(board->m_currrentSelectCube, board->m_hashCube.getValue(1));
}

TEST_F(ModeBaseTest, HintWalkGoesUpByIndexWrapsAndSkipsGivenAndHintedCells) {
  auto at = [&](int i) { return board->m_hashCube.getValue(i)->m_po; };
  // Nothing selected: the lowest-index selectable cell, with the sound.
  EXPECT_EQ(board->fnGetNextHintPosition(), at(0));
  EXPECT_EQ(played("number"), 1);
  EXPECT_EQ(board->fnGetNextHintPosition(), at(1));
  EXPECT_EQ(board->fnGetNextHintPosition(), at(3));  // 2 is given
  EXPECT_EQ(board->fnGetNextHintPosition(), at(0));  // wraps round
  // With a selection, the select position is its home, with no sound and no drawing.
  const int sounds = played("number");
  EXPECT_EQ(board->fnGetSelectHintPosition(), at(0));
  EXPECT_EQ(played("number"), sounds);
  // Hinted cells drop out; the only selectable cell stays selected and is drawn again.
  board->fnHintNumber();                              // cell 0
  EXPECT_EQ(board->fnGetSelectHintPosition(), at(1)); // nothing selected: walks
  board->fnHintNumber();                              // cell 1
  EXPECT_EQ(board->fnGetNextHintPosition(), at(3));
  EXPECT_EQ(board->fnGetNextHintPosition(), at(3));
  EXPECT_EQ(played("number"), sounds + 3);
}

TEST_F(ModeBaseTest, HintWalkWithNoSelectableCellGivesNoneAndDrawsNothing) {
  for (int i : {0, 1, 3}) {
    select(i);
    board->fnHintNumber();
  }
  const int sounds = played("number");
  EXPECT_EQ(board->fnGetNextHintPosition(), std::nullopt);
  EXPECT_EQ(board->fnGetSelectHintPosition(), std::nullopt);
  EXPECT_EQ(played("number"), sounds);
  EXPECT_FALSE(board->m_currrentSelectCube);
}

TEST_F(ModeBaseTest, PassDrawsTheSelectionDeselectedButKeepsIt) {
  fill(0, 6);
  fill(1, 2);
  fill(3, 4);
  board->fnGamePass();
  const auto sel = board->m_hashCube.getValue(3);
  EXPECT_EQ(board->m_currrentSelectCube, sel);
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(sel->getChildAt(0))->currentFrame(), 1);
}

}  // namespace
