// The game's entry point. Until the game's start-up exists this only proves the build links.
#include <cstdio>

int main() {
  std::puts("quizcube: the build is complete; the game's screens are not built yet.");
  return 0;
}
