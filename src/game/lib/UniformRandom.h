#pragma once
// The game's source of uniform random reals in [0, 1): a generator seeded once from the system's
// random source. Tests put a seeded source in its place so that what they draw is repeatable.
#include <functional>

class UniformRandom {
 public:
  UniformRandom() = delete;

  // The next real in [0, 1) from the source in place.
  static double fnNext();
  // Puts `source` in place of the game's generator; an empty function puts the generator back. A
  // value the source gives outside [0, 1) is brought into it (below 0 reads 0, 1 and above just
  // under 1).
  static void fnReplace(std::function<double()> source);
};
