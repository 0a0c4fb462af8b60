#include "EvenSpread.h"

std::vector<bool> EvenSpread::fnFlags(int n, int k) {
  std::vector<bool> flags(static_cast<std::size_t>(n > 0 ? n : 0), false);
  if (n <= 0 || k <= 0) return flags;
  if (k >= n) return std::vector<bool>(static_cast<std::size_t>(n), true);
  // Flag j goes to position floor((2j + 1) n / 2k): distinct because n > k.
  for (int j = 0; j < k; ++j) flags[static_cast<std::size_t>(((2L * j + 1) * n) / (2L * k))] = true;
  return flags;
}
