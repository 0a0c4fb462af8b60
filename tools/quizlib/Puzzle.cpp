/*
 * Derives what a stage shows: its number of given cells and one flat vector for comparing looks.
 */
#include "Puzzle.h"

#include <algorithm>

int Puzzle::fnGivenCount() const {
  return static_cast<int>(std::count(question.begin(), question.end(), 0));
}

std::vector<int> Puzzle::fnLook() const {
  std::vector<int> look = op;
  look.insert(look.end(), answer.begin(), answer.end());
  look.insert(look.end(), question.begin(), question.end());
  // A cell without a question flag counts as blank.
  for (std::size_t i = 0; i < number.size(); ++i) look.push_back(i < question.size() && question[i] == 0 ? number[i] : 0);
  return look;
}
