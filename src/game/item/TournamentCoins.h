#pragma once
// The entry fee drawn on the Go button: one QX_Number_Tournament glyph per character of the value's
// decimal text, 29 units apart, frame digit + 1 (a minus sign shows frame 1). Built once from its
// value; it takes no taps of its own, so a tap on the fee is a tap on Go.
#include "runtime/display/Container.h"

class TournamentCoins : public rt::Container {
 public:
  explicit TournamentCoins(int value);

  static constexpr double kGlyphStep = 29;
};
