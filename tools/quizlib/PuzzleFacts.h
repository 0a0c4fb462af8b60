#pragma once
// What the quiz-set figures say about one puzzle, beside its solution count.

#include <vector>

#include "Puzzle.h"
#include "lib/EquationTable.h"
#include "lib/Rational.h"

struct PuzzleFacts {
  bool satisfied = false;            // the Number digits meet every equation under the game's evaluator
  std::vector<Rational> quotients;   // the result of every division step, in equation order
  int fractionalSteps = 0;           // division steps whose result is not a whole number
  bool failsLeftToRight = false;     // some equation misses its answer when read strictly left to right
  bool failsTruncating = false;      // some equation misses its answer when division truncates
  bool failsReal = false;            // some equation misses its answer computed in 64-bit reals

  static PuzzleFacts fnOf(const EquationTable& table, const Puzzle& puzzle);
};
