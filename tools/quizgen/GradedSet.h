#pragma once
// Builds a shaped-board set graded in bands of given cells, each band widening its operators in
// three steps (addition and subtraction; with multiplication; all four), with exact counts of
// single-solution puzzles per band and of left-to-right failures, low answers and zero answers.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "QuizRandom.h"
#include "QuizSet.h"
#include "StageSpec.h"

class GradedSet {
 public:
  struct Band {
    int first, last;         // stages, inclusive
    int stepTwo, stepThree;  // first stage with multiplication, first with all four operators
    int unique;              // stages with exactly one solution
    long maxSolutions;       // bound of any stage's solution count; 0 for none
  };
  // One answer that some stage of an operator step must show, so the set reaches its range.
  struct Extreme {
    int step;  // 1, 2 or 3
    int line;  // answer index
    int answer;
    bool failsLeftToRight;  // whether the stage's left-to-right reading must fail (a - b x c does)
  };

  std::string name;
  int mode = 0;
  std::vector<Band> bands;
  int leftToRightFailures = 0;
  int lowAnswers = 0;   // answers of -10 or less in the whole set
  int zeroAnswers = 0;  // answers of 0 in the whole set
  std::vector<Extreme> extremes;
  std::function<std::vector<int>(int stage)> questionOf;  // the blank flags of a stage
  // Operators and answer bounds of the three steps.
  struct Step {
    std::array<double, 4> opWeights;
    std::array<int, 4> opMin, opMax;
    int answerLo, answerHi;
  };
  std::array<Step, 3> steps{};
  std::vector<std::pair<int, int>> lineBounds;            // answer bounds per equation
  int maxQuotient = 999;

  QuizSet fnBuild(QuizRandom& rng) const;
};
