#pragma once
// Base of the single-player boards: builds the current record's pieces where a BoardShape puts them
// and checks the record's answers against an EquationTable. The build runs once, from here.
#include "base/ModeBase.h"
#include "lib/EquationTable.h"
#include "ui/mode/BoardShape.h"

class ModeShapeBase : public ModeBase {
 public:
  // Takes the shape's board start and builds the board of GameConfig::stage_quiz, which must be set,
  // with the number cells `cells` makes.
  ModeShapeBase(BoardShape shape, EquationTable table, BoardCells cells = BoardCells::fnPuzzle());

  // Digit cells by index, operator glyphs by slot, the shape's equals glyphs, answer cells by index,
  // each appended to the reveal list, which is then handed to the reveal.
  void fnCreateQuestion() override;

 protected:
  // "QX_STAGE_PASS_EVENT" when every equation of the table equals its answer, else
  // "QX_STAGE_NOT_PASS_EVENT".
  void fnCalculateAns() override;

 private:
  void fnCreatNumberToUI();
  void fnCreateOperatorToUI();
  void fnCreateEqualToUI();
  void fnAnswerToUI();
  rt::Point fnPlace(BoardShape::Step at) const { return fnHalfStep(at.h, at.v); }

  BoardShape m_shape;
  EquationTable m_table;
};
