/*
 * Builds the board during construction, placing each number, operator and answer of the record at
 * the shape's position of the same index. Checking the answers uses the equation table and not the
 * layout.
 */
#include "ui/mode/ModeShapeBase.h"

#include <utility>

ModeShapeBase::ModeShapeBase(BoardShape shape, EquationTable table, BoardCells cells)
    : ModeBase(std::move(cells)),
      m_shape(std::move(shape)), m_table(std::move(table)) {
  m_nStartX = m_shape.fnStartX();
  m_nStartY = m_shape.fnStartY();
  // Runs last because placing the pieces reads m_shape. The qualified call names this class's
  // version, the one a constructor would reach anyway.
  ModeShapeBase::fnCreateQuestion();
}

void ModeShapeBase::fnCreateQuestion() {
  fnBeginQuestion();
  fnCreatNumberToUI();
  fnCreateOperatorToUI();
  fnCreateEqualToUI();
  fnAnswerToUI();
  // Must follow the four steps above, which fill the list the reveal takes.
  fnStartReveal();
}

void ModeShapeBase::fnCreatNumberToUI() {
  for (std::size_t i = 0; i < m_arNumber.size(); ++i) fnAddNumberCube(static_cast<int>(i), fnPlace(m_shape.fnCell(i)));
}

void ModeShapeBase::fnCreateOperatorToUI() {
  for (std::size_t j = 0; j < m_arOperator.size(); ++j) fnAddOperator(m_arOperator[j], fnPlace(m_shape.fnSlot(j)));
}

void ModeShapeBase::fnCreateEqualToUI() {
  for (const auto& equal : m_shape.fnEquals()) fnAddOperator(equal.code, fnPlace(equal.at));
}

void ModeShapeBase::fnAnswerToUI() {
  for (std::size_t k = 0; k < m_arAnswer.size(); ++k) fnAddAnswerCube(static_cast<int>(k), fnPlace(m_shape.fnAnswer(k)));
}

void ModeShapeBase::fnCalculateAns() { fnCheckEquations(m_table); }
