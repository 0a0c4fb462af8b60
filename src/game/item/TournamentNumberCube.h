#pragma once
// The number cell of the tournament boards: looks and plays as the single-player cell, but keeps no
// state. It reads neither the current record nor the store, a blank cell always starts empty, and
// no entry, mark, delete, hint or pass writes anything.
#include "item/NumberCube.h"

class TournamentNumberCube : public NumberCube {
 public:
  // As NumberCube: nIndex the cell (or answer) index, nValue the digit (or result); bUseQuestion a
  // blank cell.
  TournamentNumberCube(int nIndex, int nValue, bool bAnswer = false, bool bUseQuestion = false);
};
