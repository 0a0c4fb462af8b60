#pragma once
// Builds the Inferno set (mode 8, 4 x 3 board, 600 stages) to its fixed figures.

#include "QuizRandom.h"
#include "QuizSet.h"

class InfernoSet {
 public:
  static QuizSet fnBuild(QuizRandom& rng);

  InfernoSet() = delete;
};
