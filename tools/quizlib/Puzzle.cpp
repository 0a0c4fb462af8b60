#include "Puzzle.h"

#include <algorithm>

int Puzzle::fnGivenCount() const {
  return static_cast<int>(std::count(question.begin(), question.end(), 0));
}
