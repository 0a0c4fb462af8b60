#pragma once
// What a board's number cells are: which digit cells of a record start blank, and the cell class
// that shows them. The single-player boards take the record's own blank flags and NumberCube.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/NumberCubeBase.h"
#include "db/Quiz.h"

struct BoardCells {
  // Per digit cell of the record, 1 blank and 0 given (a cell the list does not reach is given);
  // none: the board makes no digit cells.
  std::function<std::optional<std::vector<int>>(const Quiz& quiz)> fnQuestion;
  // A number cell, with the arguments of NumberCube's constructor.
  std::function<std::shared_ptr<NumberCubeBase>(int nIndex, int nValue, bool bAnswer, bool bUseQuestion)> fnMakeCube;

  // The single-player cells: the record's Question flags, NumberCube with its saved state.
  static BoardCells fnPuzzle();
};
