/*
 * Pairs the record's own blank flags with NumberCube; the optional always holds a list, so this
 * board never asks for no digit cells.
 */
#include "base/BoardCells.h"

#include "item/NumberCube.h"

BoardCells BoardCells::fnPuzzle() {
  return {[](const Quiz& quiz) { return std::optional<std::vector<int>>(quiz.arQuestion()); },
          [](int nIndex, int nValue, bool bAnswer, bool bUseQuestion) -> std::shared_ptr<NumberCubeBase> {
            return std::make_shared<NumberCube>(nIndex, nValue, bAnswer, bUseQuestion);
          }};
}
