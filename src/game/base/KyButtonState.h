#pragma once
// The four-frame behaviour of a button clip: 1 at rest, 2 when the pointer is over it or has just
// been released on it, 3 while pressed, 4 locked and darkened. The state itself lives beside the
// clip (KyButtonRecord); the clip's listeners hold this object, so it lives as long as they do.
// The kit's shared notice channel is a static member.
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class KyButtonState : public rt::Owner, public std::enable_shared_from_this<KyButtonState> {
 public:
  // Wires the clip: caption `strTooltip` ("" for none), hand cursor, frame 1, not disabled, the
  // four pointer reactions, and the clip as the pointer target as a whole. A null clip does nothing.
  void fnSetMcState(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip = "");
  // Hand cursor on, off, off; disable false, true, true; frame 1, 1, 4.
  void fnEnableMcState(const std::shared_ptr<rt::Clip>& mc);
  void fnDisableMcState(const std::shared_ptr<rt::Clip>& mc);
  void fnDisableAndDarkMcState(const std::shared_ptr<rt::Clip>& mc);

  // The shared channel: every wired button raises its roll-over notice here.
  static void addMyEventListener(const std::string& type, rt::Handler<rt::Event&> listener);
  static void removeMyEventListener(const std::string& type, const rt::Handler<rt::Event&>& listener);
  // Raises BUTTON_EVENT_DISPLAY_TOOPTIP with the text and the stage position.
  static void dispatchMyEvent(const std::string& tipstr, double X, double Y);

  // Shows the frame, then puts the clip's caption (when it has one) back into its direct text
  // fields, unselectable, since a frame change can bring the drawn text back.
  static void fnShowFrame(rt::Clip& mc, int frame);

 private:
  static rt::EventDispatcher& channel();
  void fnMouseDown(rt::Event& e);
  void fnMouseUp(rt::Event& e);
  void fnMouseOver(rt::Event& e);
  void fnMouseOut(rt::Event& e);
  // Registers one reaction on the clip; the listener keeps this object alive when it is shared.
  void listen(rt::Clip& mc, const char* type, void (KyButtonState::*reaction)(rt::Event&));
};
