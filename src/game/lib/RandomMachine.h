#pragma once
// Random picks from a list: a run's stages from a quiz set, a tournament board's given cells.
#include <vector>

class RandomMachine {
 public:
  RandomMachine() = delete;

  // nRan distinct elements of ar in the order drawn, as a new list; ar is not changed. Each draw
  // takes one of the elements not drawn yet, every one of them equally likely (UniformRandom).
  // nRan of 0 or below gives none; nRan above ar's length is traced and gives all of ar in its own
  // order.
  static std::vector<int> fnGetRanArray(const std::vector<int>& ar, int nRan);
};
