#pragma once
// The hint confirmation: a yes/no bubble that pops up above and to the right of the point its
// owner places it at (a cell's home). Yes raises "QX_HINT_YES_EVENT" (type "QX_EVENT", not
// bubbling) on the panel; the owner knows the cell and the price. Hidden when made.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class GameHintPanel : public rt::Container, public rt::Owner {
 public:
  GameHintPanel();

  // Visible, the bubble pops in and both buttons listen. Shown again while shown, it only pops in
  // again; shown during its pop-out, the pop-in takes over and the panel stays.
  void fnShowPanel();

  // The bubble's place inside the panel.
  static constexpr double kBubbleX = 82.5;
  static constexpr double kBubbleY = -114;

 private:
  void fnClickNo(rt::Event& e);
  void fnClickYes(rt::Event& e);
  // Both buttons stop listening and the bubble pops out; the panel hides when it is done.
  void fnClose();
  void fnTweenHideComplete();

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Clip> m_btnNo;
  std::shared_ptr<rt::Clip> m_btnYes;
};
