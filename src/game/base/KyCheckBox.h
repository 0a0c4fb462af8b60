#pragma once
// A clip wired as a two-state box on the button frames: a press ticks it (frame 3) or unticks it
// (frame 1); release and enter show frame 2 while it is not ticked, and leaving changes no frame.
// Its notices (click, roll-over, tooltip shown and removed) are raised on the box itself.
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"

class KyCheckBox : public rt::EventDispatcher, public rt::Owner {
 public:
  // Wires the clip (held weakly: the box does not keep it): caption, hand cursor, frame 1, not
  // disabled, not ticked. A null clip does nothing.
  void fnSetMcState(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip = "");
  void fnEnableMcState();
  void fnDisableMcState();
  // Ticks the box: frame 3.
  void fnSetMcSelected();
  // Unticks the box: frame 1.
  void fnSetMcUnselected();

  std::shared_ptr<rt::Clip> clip() const { return m_mc.lock(); }
  bool selected() const;

 private:
  void fnMouseDown(rt::Event& e);
  void fnMouseUp(rt::Event& e);
  void fnMouseOver(rt::Event& e);
  void fnMouseOut(rt::Event& e);
  void fnMouseMove(rt::Event& e);
  // The wired clip when it is there and not disabled.
  std::shared_ptr<rt::Clip> live() const;
  void notify(const char* type, const std::shared_ptr<rt::Clip>& mc);
  // Release and enter change the frame only while the box is not ticked.
  static void showUnlessTicked(rt::Clip& mc, int frame);

  std::weak_ptr<rt::Clip> m_mc;
};
