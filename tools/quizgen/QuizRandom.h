#pragma once
// The generator's random source: a fixed-seed 64-bit Mersenne Twister with helpers whose results
// depend on nothing but the seed (the standard distributions differ between libraries).

#include <cstdint>
#include <random>
#include <vector>

class QuizRandom {
 public:
  explicit QuizRandom(std::uint64_t seed) : m_engine(seed) {}

  int fnBelow(int n);                                  // 0 .. n-1
  int fnIn(int lo, int hi) { return lo + fnBelow(hi - lo + 1); }
  bool fnChance(double p);                             // true with probability p
  int fnWeighted(const std::vector<double>& weights);  // an index, by weight
  template <typename T>
  void fnShuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(fnBelow(static_cast<int>(i)))]);
  }

 private:
  std::mt19937_64 m_engine;
};
