#pragma once
// Makes a band of stages with an exact number of single-solution puzzles.

#include <vector>

#include "Puzzle.h"
#include "QuizRandom.h"
#include "RepeatGuard.h"
#include "StageSpec.h"

class BandPicker {
 public:
  // One puzzle per spec (their `unique` demand is set here), exactly `uniqueCount` of them with
  // one solution. Every stage is first made in the band's majority form; the minority form is
  // then sought on stages visited in an evenly spread order until the count is met, so stages
  // whose blanks cannot take the minority form are passed over. Keys of `keysOf` that `seen`
  // already holds are refused, and the chosen puzzles' keys are added. Throws when the count
  // cannot be met.
  static std::vector<Puzzle> fnMake(std::vector<StageSpec> specs, int uniqueCount, QuizRandom& rng, RepeatGuard& seen,
                                    std::vector<std::vector<int>> (*keysOf)(const Puzzle&));

  BandPicker() = delete;
};
