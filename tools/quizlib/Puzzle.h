#pragma once
// One stage as the quiz-set tools see it: the arrays of a quiz-set entry and its mode number.

#include <vector>

struct Puzzle {
  int mode = 0;
  std::vector<int> number;    // solution digit per cell
  std::vector<int> op;        // operator code per slot
  std::vector<int> answer;    // result per equation
  std::vector<int> question;  // 1 blank, 0 given, per cell

  int fnGivenCount() const;
  friend bool operator==(const Puzzle&, const Puzzle&) = default;
};
