#pragma once
// The coin figure: a drawn coin `QX_Coin` followed by a plus sign and the digits of an amount, drawn
// glyph by glyph with `QX_Number_Coin` (frame d + 1 digit d, frame 12 the plus sign).
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class GamePassCoin : public rt::Container {
 public:
  GamePassCoin();

  // Redraws the row: the plus sign, then the digits of nValue (an amount of 0 or more; a larger one
  // shows its first five digits), one glyph every 22 units from x 65, at y 18.
  void fnSetCoin(int nValue);

 private:
  std::shared_ptr<rt::Clip> m_mcCoin;
  std::shared_ptr<rt::Container> m_spNumber;
};
