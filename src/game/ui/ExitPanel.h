#pragma once
// The quit dialog: asks whether to leave the game. No hides it; yes tears the process-wide services
// down, reports the quit and asks the platform to end the app. While it is open a backdrop dims the
// screen behind it and takes every tap outside it, so nothing below answers.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class ExitPanel : public rt::Container, public rt::Owner {
 public:
  // The drawn dialog with its no and yes buttons, hidden.
  ExitPanel();

  // Places the dialog at the design's centre moved by the centring offset, and shows it.
  void fnShowPanel();
  // Places the dialog again when it is open (the window changed size).
  void fnResize();
  // No: hides the dialog.
  void fnClose();
  // Yes: hides the dialog; music, effects and voice are torn down, the bus emptied, the quit sent to
  // analytics, the ad clients released; then the platform is asked to end the app.
  void fnExit();

  static constexpr double kY = 340;

 private:
  void fnPlace();
  void fnOnNo(rt::Event& event);
  void fnOnYes(rt::Event& event);

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mcPanel;
};
