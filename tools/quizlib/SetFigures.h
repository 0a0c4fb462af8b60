#pragma once
// The measured figures of a quiz set, stage by stage, with sums over stage ranges.

#include <vector>

#include "Puzzle.h"
#include "PuzzleFacts.h"

class SetFigures {
 public:
  struct Stage {
    long solutions = 0;   // up to the limit given to fnOf
    PuzzleFacts facts;
    int givens = 0;
    int lowAnswers = 0;   // answers of -10 or less
  };

  // Solutions are counted up to `limit`. Stages whose mode has no board get no figures.
  static SetFigures fnOf(const std::vector<Puzzle>& stages, long limit);

  const std::vector<Stage>& fnStages() const { return m_stages; }

  // Sums over stages first to last, 1-based and inclusive.
  int fnUnique(int first, int last) const;
  long fnMostSolutions(int first, int last) const;
  int fnFailingLeftToRight(int first, int last) const;
  int fnFailingTruncated(int first, int last) const;
  int fnFractionalSteps(int first, int last) const;
  int fnWithFractionalSteps(int first, int last) const;
  int fnLowAnswers(int first, int last) const;

 private:
  template <typename F>
  long sum(int first, int last, F f) const;

  std::vector<Stage> m_stages;
};
