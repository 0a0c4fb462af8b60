#pragma once
// Draws candidate puzzles until one meets a stage's spec.

#include <optional>

#include "Puzzle.h"
#include "QuizRandom.h"
#include "StageSpec.h"

class StageMaker {
 public:
  // A puzzle meeting every demand of `spec`, or none when `spec.attempts` candidates all failed.
  static std::optional<Puzzle> fnMake(const StageSpec& spec, QuizRandom& rng);

  StageMaker() = delete;
};
