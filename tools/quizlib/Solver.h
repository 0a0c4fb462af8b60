#pragma once
// Counts the fillings of a puzzle's blank cells that satisfy every equation of its board.

#include "Puzzle.h"
#include "lib/EquationTable.h"

class Solver {
 public:
  // The number of ways to put digits 1 to 9 into the blank cells (given cells keep their digit)
  // so that every equation equals its answer under the game's evaluator, counted up to `limit`:
  // the count stops there. Each equation's feasible digit tuples are enumerated once, and the
  // cells are then assigned in index order, each assignment checked against the tuples' prefixes.
  static long fnCount(const EquationTable& table, const Puzzle& puzzle, long limit);

  Solver() = delete;
};
