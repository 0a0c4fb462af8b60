#pragma once
// The title screen, section "SECTION_OPENING": the title clip with its play and tournament buttons,
// the app's version and the member id, and the cross-promotion view over them. The first title
// screen of a release process plays the maker's splash over everything, then starts the music. The
// first run of an install makes the member id, stores it and reports the first sign-in.
#include <cstddef>
#include <memory>

#include "base/KVRSectionBase.h"
#include "orvenda/util/AdView.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/event/Event.h"
#include "runtime/time/Timer.h"

class SectionOpening : public KVRSectionBase {
 public:
  SectionOpening();

  // The title and splash clips at 360 plus the centring offset o, the version at 630 + 2o (its
  // distance to the screen's right edge kept), the promotion view at o, the splash's white backdrop
  // over the whole window; and the language layers, the promotion frame's too.
  void fnResize() override;
  void fnExit() override;

  static constexpr double SPLASH_FADE_SECONDS = 1.5;
  static constexpr double SPLASH_HOLD_MS = 3500;
  // A stored member id longer than this (or empty) is replaced by a new one.
  static constexpr std::size_t MAX_MEMBER_ID_LENGTH = 64;

 private:
  void fnPlaySplash();
  void fnPlaceSplashBg();
  void fnOnSplashTimer();
  void fnOnSplashEnd();
  void fnSettleMemberId();
  void fnOnPlay(rt::Event& e);
  void fnOnTournament(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mcOpening;
  std::shared_ptr<rt::TextField> m_txtVersion;
  std::shared_ptr<rt::TextField> m_txtUUID;
  std::shared_ptr<AdView> m_coAdView;
  std::shared_ptr<rt::Container> m_spSplash;
  std::shared_ptr<rt::Clip> m_mcSplash;
  std::shared_ptr<rt::Shape> m_shSplashBg;
  rt::Timer m_timer{SPLASH_HOLD_MS, 1};
};
