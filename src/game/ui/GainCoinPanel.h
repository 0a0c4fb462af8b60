#pragma once
// The get-coins panel, opened by a screen when the player has too few coins: over a backdrop that
// takes every tap below it, it offers an incentivized video of the second video network and pays
// the time-away reward when the app comes back. Off a device no video can play, and the video
// button says so with the foot bar's no-video notice. Hidden when made; its owner sets its x to 360
// plus the centring offset, forwards the app's re-activation and opens it.
#include <memory>

#include "lib/TimeAwayReward.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class GainCoinPanel : public rt::Container, public rt::Owner {
 public:
  GainCoinPanel();

  // Shows the panel at once, without animation.
  void fnDisplayPanel();
  // Pays a reward pending from a video launched here.
  void fnActiveApplication();

  // Where the panel clip stands below the panel's origin.
  static constexpr double kPanelY = 400;
  // Where the no-video notice's centre stands: above the video button, its tail on the button.
  static constexpr double kNoVideoX = 30;
  static constexpr double kNoVideoY = 660;

 private:
  void fnCloseClick(rt::Event& e);
  // Off a device the no-video notice pops in; on one the video plays and the reward becomes
  // pending. The panel stays open.
  void fnVideoClick(rt::Event& e);
  // The notice's OK pops it out.
  void fnNoVideoOkClick(rt::Event& e);
  void fnNoVideoHideComplete();

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Clip> m_mcNoVideo;
  TimeAwayReward m_coReward;
};
