#pragma once
// Deterministic plans of which stages of a band carry a property.

#include <vector>

class EvenSpread {
 public:
  // n flags of which exactly k are set, spread as evenly as the counts allow (the first set one
  // falls in the middle of its share).
  static std::vector<bool> fnFlags(int n, int k);

  EvenSpread() = delete;
};
