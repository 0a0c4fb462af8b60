#pragma once
// Base of every board: builds a record's pieces at half-step positions and reveals them, keeps the
// selected blank cell and passes keypad input to it, evaluates every equation once no digit cell is
// without a value, and walks the hint over the selectable cells.
//
// A board derives from this, sets m_nStartX / m_nStartY in its constructor and calls
// fnCreateQuestion() once; its fnCreateQuestion builds with the protected helpers (fnBeginQuestion,
// fnAddNumberCube, fnAddOperator, fnAddAnswerCube, fnStartReveal) and its
// fnCalculateAns checks its EquationTable with fnCheckEquations. The four input operations are the
// same on every board and live here.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/BoardCells.h"
#include "base/NumberCubeBase.h"
#include "db/Quiz.h"
#include "item/ShowCubeAni.h"
#include "lib/EquationTable.h"
#include "lib/Rational.h"
#include "runtime/display/Container.h"
#include "runtime/display/Point.h"
#include "runtime/event/Owner.h"
#include "util/collection/KyHashMap.h"

class ModeBase : public rt::Container, public rt::Owner {
 public:
  // Adds the holder of pieces m_sp to the board and the reveal animator into the holder. `cells`
  // says which digit cells start blank and makes every number cell.
  explicit ModeBase(BoardCells cells = BoardCells::fnPuzzle());

  // Builds the pieces of GameConfig::stage_quiz and starts the reveal; every board overrides it.
  virtual void fnCreateQuestion() {}

  // Stage passed: every digit cell forgets its saved state, the selection is drawn deselected (it
  // stays set).
  virtual void fnGamePass();
  // The selection's home position; with none, the hint walk's.
  virtual std::optional<rt::Point> fnGetSelectHintPosition();
  // Moves the selection to the next selectable cell by index, wrapping round, draws it selected and
  // gives its home position; none (nothing drawn) when no cell is selectable.
  virtual std::optional<rt::Point> fnGetNextHintPosition();

  // Input to the selected cell; each does nothing while no cell is selected. A digit or a hint runs
  // the completeness test afterwards; a mark or a delete never does.
  virtual void fnSelectNumber(int nValue);
  virtual void fnSelectMemo(int nValue);
  virtual void fnHintNumber();
  virtual void fnDelNumber();

  // Stops the reveal and removes its pieces; safe to call more than once.
  virtual void fnDestory();

 protected:
  // One equation as value, code, value, ..., value (codes 1 +, 2 -, 3 x, 4 /), computed exactly by
  // the evaluator the equation tables use: multiplication and division first, left to right. Fewer
  // than three items give 0; an even count, a code outside 1 to 4 or a division by zero give none,
  // which equals no answer.
  virtual std::optional<Rational> fnCalculateAnswer(std::span<const int> items);
  // Listener on every blank cell: "QX_CUBE_SELECT_EVENT" makes the cell the selection.
  virtual void fnGameEventHandler(rt::Event& e);
  // Gathers every digit cell's value by index into m_arPlayerAns; calls fnCalculateAns when none
  // is -1.
  virtual void fnCalculateOrNot();
  // One scan of the hint walk from nIndex (0 with nothing selected, or when nIndex is the cell
  // count): the first selectable cell other than the selection becomes the selection.
  virtual bool fnSelectNextCubeBySeed(int nIndex);
  // The board's check; every board overrides it, usually with fnCheckEquations.
  virtual void fnCalculateAns() {}

  // --- Building helpers for fnCreateQuestion ---

  // A position (h, v) in half-steps from the board start.
  rt::Point fnHalfStep(int h, int v) const;
  // Takes the current record and its arrays, and the blank flags the board's cells give for it;
  // empties the blank cells and the reveal list.
  void fnBeginQuestion();
  // Digit cell i of the record at `at`: mapped, listened to when blank, given its home position and
  // appended to the reveal list; nothing when the board's cells make no digit cells. This and the
  // answer helper trace and add nothing for an index the record does not have.
  void fnAddNumberCube(int i, rt::Point at);
  // A glyph of the code (an equals sign: 5 after a row, 6 under a column) at `at`, appended.
  void fnAddOperator(int nCode, rt::Point at);
  // Answer cell k of the record at `at`, appended to the reveal list.
  void fnAddAnswerCube(int k, rt::Point at);
  // Hands the reveal list to the animator.
  void fnStartReveal();
  // Evaluates the table's equations (EquationTable::fnSatisfies) over m_arPlayerAns and the record's
  // codes, in answer order, and raises "QX_STAGE_PASS_EVENT" when there is one result per answer and
  // each equals its answer, else "QX_STAGE_NOT_PASS_EVENT".
  void fnCheckEquations(const EquationTable& table);

  double m_nStartX = 0;
  double m_nStartY = 0;

 private:
  const double m_nCubeWidth = 103;
  const double m_nCubeHeight = 103;
  const double m_nOperatorWidthGap = 37;
  const double m_nOperatorHeightGap = 37;

 protected:
  double m_nGapWidth;
  double m_nGapHeight;
  std::shared_ptr<NumberCubeBase> m_currrentSelectCube;
  std::shared_ptr<const Quiz> m_quiz;
  std::shared_ptr<rt::Container> m_sp;
  std::span<const int> m_arNumber;
  std::span<const int> m_arOperator;
  std::span<const int> m_arAnswer;
  std::vector<int> m_arQuestion;  // the board's blank flags, 1 blank and 0 given
  std::vector<std::shared_ptr<NumberCubeBase>> m_arCube;
  std::vector<int> m_arPlayerAns;
  std::shared_ptr<ShowCubeAni> m_coShowAni;
  std::vector<std::shared_ptr<rt::Node>> m_arShow;
  KyHashMap<int, std::shared_ptr<NumberCubeBase>> m_hashCube;

 private:
  BoardCells m_cells;
  bool m_bDigitCells = true;  // false: the board's cells make no digit cells for this record

  void fnCubeSelectEventHandler(const std::shared_ptr<NumberCubeBase>& cube);
  void fnRaise(const char* detail);
};
