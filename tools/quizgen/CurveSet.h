#pragma once
// Builds the sets whose content is ours to choose (Very Easy, Normal, Hard, Expert, Master, Hell,
// Special 3) along one difficulty curve: bands of stages with fewer given cells, more operator
// kinds and fewer puzzles of a single solution as the set goes on.

#include <array>
#include <string>
#include <vector>

#include "QuizRandom.h"
#include "QuizSet.h"

class CurveSet {
 public:
  struct Band {
    int stages;
    int givens;
    std::array<double, 4> opWeights;  // codes 1 to 4
    double uniqueShare;               // share of the band's stages with exactly one solution
  };

  // The seven sets' names, modes and bands.
  static const std::vector<CurveSet>& fnAll();

  QuizSet fnBuild(QuizRandom& rng) const;

  std::string name;
  int mode;
  std::vector<Band> bands;
};
