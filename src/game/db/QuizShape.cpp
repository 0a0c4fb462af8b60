#include "db/QuizShape.h"

#include <array>

const QuizShape* QuizShape::fnForMode(unsigned mode) {
  static constexpr std::array<QuizShape, 11> kShapes{{
      {4, 4, 4},    // 1 Easy: 2 x 2
      {6, 7, 5},    // 2 Normal: 3 x 2
      {8, 10, 6},   // 3 Hard: 4 x 2
      {9, 12, 6},   // 4 Expert: 3 x 3
      {12, 17, 7},  // 5 Master: 4 x 3
      {4, 4, 4},    // 6 Very Easy: 2 x 2
      {9, 12, 6},   // 7 Hell: 3 x 3
      {12, 17, 7},  // 8 Inferno: 4 x 3
      {5, 4, 2},    // 9 Special 1: the cross
      {8, 7, 3},    // 10 Special 2: the H
      {8, 9, 3},    // 11 Special 3: the hash
  }};
  if (mode < 1 || mode > kShapes.size()) return nullptr;
  return &kShapes[mode - 1];
}
