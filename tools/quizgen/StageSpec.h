#pragma once
// What one generated stage must be: its board, operator mix, answer bounds, blank cells and the
// figures it counts toward.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Puzzle.h"

struct StageSpec {
  int mode = 0;
  std::array<double, 4> opWeights{1, 1, 1, 1};  // how often codes 1 to 4 are drawn
  std::array<int, 4> opMin{0, 0, 0, 0};         // least and most slots of each code
  std::array<int, 4> opMax{99, 99, 99, 99};
  int answerLo = -99, answerHi = 99;            // bounds of every answer
  std::vector<std::pair<int, int>> lineBounds;  // tighter bounds per equation, if any
  std::vector<int> question;                    // fixed blank flags, or empty to draw `givens` cells
  int givens = 0;
  int fractionalSteps = 0;                      // division steps with a fractional result, exactly
  int maxQuotient = 999;                        // bound of every division step's result
  std::optional<bool> unique;                   // exactly one solution, or more than one
  long maxSolutions = 0;                        // bound of the solution count; 0 for none
  std::optional<bool> failsLeftToRight;
  std::optional<int> lowAnswers;                // answers of -10 or less, exactly
  std::optional<int> zeroAnswers;               // answers of 0, exactly
  std::function<bool(const Puzzle&)> accept;    // further demands: fresh content, a needed answer
  long attempts = 400000;
};
