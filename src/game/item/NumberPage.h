#pragma once
// The lobby's page indicator: "03/20" in lobby digits, the slash at the middle of a reference width
// W (that of the Easy mode face, an invisible copy of which the indicator holds), the page shown
// left of it and the page count right of it, two digits each with a leading zero.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class NumberPage : public rt::Container {
 public:
  NumberPage();

  int m_nCurrent() const { return m_nCurrentPage; }
  // Redraws the two digits left of the slash.
  void m_nCurrent(int nPage);
  int m_nTotal() const { return m_nTotalPage; }
  // Draws the two digits right of the slash.
  void m_nTotal(int nPages);

 private:
  // Replaces the digits in `layer` by the two of `nValue`, the tens at `x`, the units 29 further.
  void fnDraw(rt::Container& layer, int nValue, double x) const;

  std::shared_ptr<rt::Clip> m_mcReference;
  std::shared_ptr<rt::Clip> m_mcSlash;
  std::shared_ptr<rt::Container> m_spCurrent;
  std::shared_ptr<rt::Container> m_spTotal;
  int m_nCurrentPage = 0;
  int m_nTotalPage = 0;
};
