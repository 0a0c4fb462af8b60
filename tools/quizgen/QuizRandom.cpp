/*
 * Turns raw 64-bit engine outputs into bounded integers, chances and weighted picks by plain
 * arithmetic. Every call but a trivial fnBelow advances the engine, so adding or reordering calls
 * changes all later results.
 */
#include "QuizRandom.h"

int QuizRandom::fnBelow(int n) {
  if (n <= 1) return 0;
  // Rejection keeps every value equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  // The largest multiple of range that fits below the maximum; values from it upward would favour
  // the small remainders.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t x = m_engine();
  while (x >= limit) x = m_engine();
  return static_cast<int>(x % range);
}

bool QuizRandom::fnChance(double p) {
  // The top 53 bits scaled by 2^-53 give a double in [0, 1), so p = 0 never succeeds and p = 1
  // always does.
  return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0) < p;
}

int QuizRandom::fnWeighted(const std::vector<double>& weights) {
  double total = 0;
  for (double w : weights) total += w;
  double x = static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0) * total;
  // Walks the weights, taking each off x: with {0.2, 0.3, 0.32, 0.18} and x = 0.6, 0.4 and then
  // 0.1 remain, and 0.1 < 0.32 picks index 2.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (x < weights[i]) return static_cast<int>(i);
    x -= weights[i];
  }
  // Reached when rounding leaves x past the last weight; the last positive weight is taken, so a
  // code of weight 0 is not drawn.
  for (std::size_t i = weights.size(); i > 0; --i)
    if (weights[i - 1] > 0) return static_cast<int>(i - 1);
  return 0;
}
