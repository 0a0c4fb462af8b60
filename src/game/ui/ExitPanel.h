#pragma once
// The quit dialog: asks whether to leave the game. No hides it; yes tears the process-wide services
// down, reports the quit and asks the platform to end the app. While it is open a backdrop dims the
// screen behind it and takes every tap outside it, so nothing below answers; it also holds the
// keyboard: a text input that had the focus gets it back when no closes the dialog.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class ExitPanel : public rt::Container, public rt::Owner {
 public:
  // The drawn dialog with its no and yes buttons, hidden.
  ExitPanel();

  // Places the dialog at the design's centre moved by the centring offset, and shows it; the
  // keyboard focus is set aside until the dialog closes.
  void fnShowPanel();
  // Places the dialog again when it is open (the window changed size).
  void fnResize();
  // No: hides the dialog and gives the keyboard focus back.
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
  // The input that had the keyboard focus when the dialog opened.
  std::weak_ptr<rt::TextField> m_wpFocus;
};
