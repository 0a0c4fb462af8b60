/*
 * Stacks an operator glyph on a hidden cell background and switches the glyph by using the code as
 * its frame number.
 */
#include "item/Operator.h"

#include "runtime/clip/ClipLibrary.h"

Operator::Operator()
    : m_mcCube(rt::ClipLibrary::instance().make("QX_Game_Cube")),
      m_mcOperator(rt::ClipLibrary::instance().make("QX_Operator")) {
  m_mcCube->setVisible(false);
  addChild(m_mcCube);
  addChild(m_mcOperator);
}

void Operator::fnSetOperator(int code) {
  if (code >= 1 && code <= 6) m_mcOperator->gotoAndStop(code);
}
