#pragma once
// Base of every screen: a container that builds its content in its constructor, takes the
// analytics tracker, raises "GAME_ADD_TO_STAGE_EVENT" once at its first entry into the shown tree,
// and passes the voice handler's download notice on. Hooks do nothing unless a screen overrides them.
#include <memory>

#include "Interface/ISection.h"
#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"

class KVRSectionBase : public rt::Container, public ISection, public rt::Owner {
 public:
  KVRSectionBase();

  // Places what follows the centring; the host calls it after every switch and size report.
  virtual void fnResize() {}
  void fnPause() override {}
  void fnResume() override {}
  // Both leave the section: they call fnExit().
  void fnSkip() override;
  // Releases the section's listeners, timers and children; the host calls it when leaving.
  void fnExit() override {}
  void fnReplay() override;
  virtual void fnActiveApplication() {}
  virtual void fnDeactiveApplication() {}

  // The tracker for the app's account, or none where analytics is not supported.
  std::shared_ptr<rt::AnalyticsTracker> tracker;

 protected:
  void fnAddToStageEventHandler(rt::Event& event);
  void fnVoiceEventHandler(rt::Event& event);
};
