/*
 * Places the hint button directly behind m_spMask in debug builds.
 */
#include "ui/TournamentFootBar.h"

#include "base/KVRModeCheck.h"

TournamentFootBar::TournamentFootBar() : FootBarBase(SHIFT_X) {
  if (!KVRModeCheck::isDebugBuild()) return;
  addChildAt(m_coBtnHint, getChildIndex(*m_spMask));
}
