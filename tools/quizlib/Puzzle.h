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
  // What the player sees of the stage: codes, answers, blank flags and the given cells' digits
  // (a blank cell's digit stands as 0). Two stages with the same look are the same puzzle to the eye.
  std::vector<int> fnLook() const;
  friend bool operator==(const Puzzle&, const Puzzle&) = default;
};
