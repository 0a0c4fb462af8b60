/*
 * Flattens several arrays into one key that an ordered set can compare.
 */
#include "RepeatGuard.h"

std::vector<int> RepeatGuard::fnKey(std::initializer_list<const std::vector<int>*> parts) {
  std::vector<int> key;
  for (const std::vector<int>* part : parts) {
    key.insert(key.end(), part->begin(), part->end());
    // {1,2},{3} gives 1,2,1000,3,1000 but {1},{2,3} gives 1,1000,2,3,1000. This holds while no
    // array contains 1000 itself.
    key.push_back(1000);
  }
  return key;
}
