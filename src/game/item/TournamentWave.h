#pragma once
// The stage counter of a tournament stage: the stage's number in the run, a slash and the run's
// number of stages, in `QX_Number_Lobby` glyphs (frames 1 to 10 the digits, 11 the slash) over the
// backdrop `QX_Question`. The glyphs take no touches. A count of 10 or more shows all its digits:
// the current number's last digit stands at x 53 and its others to the left, the total's first
// digit at x 107 and its others to the right. The backdrop's frame 2 is the wider one for counts of
// two digits or more; a row that still does not fit inside it is centred on it and, when wider,
// scaled down about the digits' middle line until it fits.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentWave : public rt::Container {
 public:
  TournamentWave();

  int m_nCurrent() const { return m_nCurrentValue; }
  // Draws the count before the slash (the stage screen sets it once).
  void m_nCurrent(int value);
  int m_nTotal() const { return m_nTotalValue; }
  // Draws the count after the slash (the stage screen sets it once).
  void m_nTotal(int value);

  static constexpr double kDigitY = 45;
  static constexpr double kSlashX = 80;
  static constexpr double kCurrentX = 53;
  static constexpr double kTotalX = 107;
  static constexpr double kDigitStep = 27;
  // The least room between the glyph row and the backdrop's ends.
  static constexpr double kPadding = 10;

 private:
  // The backdrop's frame for the longer count, and the glyph row brought inside it.
  void fnFit();
  // The decimal glyphs of n (0 for a negative count), the first at x, each next one a step on.
  void fnDrawCount(int n, double x);

  std::shared_ptr<rt::Clip> m_mcBg;
  std::shared_ptr<rt::Container> m_spGlyph;
  int m_nCurrentValue = 0;
  int m_nTotalValue = 0;
};
