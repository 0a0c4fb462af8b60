#pragma once
// The tournament stage's top bar: the bar backdrop and back button of TopBarBase and the tournament
// type badge at (220, 15), which drops in from y 100 over 1 s when the bar is built. No coin counter.
#include <memory>

#include "base/TopBarBase.h"
#include "item/TournamentModeStage.h"

class TournamentTopBar : public TopBarBase {
 public:
  // Build it while GameConfig::stage_mode names the type.
  TournamentTopBar();

  // The back button and the badge at their design x plus the centring offset of this moment, so a
  // second call with the same offset moves nothing.
  void fnResize() override;
  // Ends the badge's drop-in.
  void fnDestory();

  static constexpr double kBadgeX = 220;
  static constexpr double kBadgeY = 15;

 private:
  std::shared_ptr<TournamentModeStage> m_coModeStage;
};
