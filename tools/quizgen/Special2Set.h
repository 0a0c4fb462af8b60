#pragma once
// Builds the Special 2 set (mode 10, the eight-cell H, 750 stages) graded by givens and operators.

#include "QuizRandom.h"
#include "QuizSet.h"

class Special2Set {
 public:
  static QuizSet fnBuild(QuizRandom& rng);

  Special2Set() = delete;
};
