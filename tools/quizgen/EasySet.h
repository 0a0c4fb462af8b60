#pragma once
// Builds the Easy set (mode 1, 2 x 2 board, 500 stages) to its fixed figures.

#include "QuizRandom.h"
#include "QuizSet.h"

class EasySet {
 public:
  static QuizSet fnBuild(QuizRandom& rng);

  EasySet() = delete;
};
