#pragma once
// Builds the Special 1 set (mode 9, the five-cell cross, 650 stages) graded by givens and operators.

#include "QuizRandom.h"
#include "QuizSet.h"

class Special1Set {
 public:
  static QuizSet fnBuild(QuizRandom& rng);

  Special1Set() = delete;
};
