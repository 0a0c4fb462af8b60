#pragma once
// One generated quiz set: its file name and its stages in order.

#include <string>
#include <vector>

#include "Puzzle.h"

struct QuizSet {
  std::string name;                // the file is data/quiz/<name>.json
  std::vector<Puzzle> stages;      // stage n is stages[n - 1]
  std::vector<bool> modeAsText;    // per stage: "Mode" written as a string ("1") instead of 1
};
