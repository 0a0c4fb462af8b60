#pragma once
// Base of a board's number cells (digit cells and answer cells): the fields a board reads and the
// operations through which it drives a cell, all empty here.
#include "runtime/display/Container.h"
#include "runtime/display/Point.h"

class NumberCubeBase : public rt::Container {
 public:
  NumberCubeBase() = default;

  // Drawn selected, with the cell-tap effect.
  virtual void fnCubeSelect() {}
  // A digit 1 to 9 entered.
  virtual void fnSelectNumber(int /*nValue*/) {}
  // A pencil mark 1 to 9 added.
  virtual void fnSelectMemo(int /*nValue*/) {}
  // The solution digit revealed; the cell is locked.
  virtual void fnHintNumber() {}
  // Digit and marks cleared.
  virtual void fnDelNumber() {}
  // Drawn deselected.
  virtual void fnDisSelectCube() {}
  // The stage was passed: the cell forgets its saved state.
  virtual void fnGamePass() {}

  // The value the board sees: the given digit, the result, or the entered or hinted digit; -1 none.
  int m_nPlayerAns = -1;
  // Digit cells: the position in reading order from 0. Answer cells: the index of the result.
  int m_nCubeIndex = -1;
  // A blank cell not yet hinted: the hint walk may stop on it.
  bool m_bCanSelect = false;
  // The home position the board gave the cell (the reveal moves the drawn cell into its pop clip).
  rt::Point m_po;
};
