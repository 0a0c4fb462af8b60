#pragma once
// The two-page explanation of the game over a backdrop that takes every tap below it. Page 1's
// right arrow turns to page 2, page 2's left arrow back; page 2's close button pops the page out
// and hides the panel, which then tells its owner it has closed. Made visible; its owner hides it
// until needed.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class HowToPlayPanel : public rt::Container, public rt::Owner {
 public:
  HowToPlayPanel();

  // Visible on page 1, which pops in; onClosed runs once the panel has closed (hidden at the end of
  // page 2's pop-out). A showing while it closes keeps it open and replaces that call.
  void fnShowPanel(rt::Handler<> onClosed = {});

 private:
  void fnRightArrowClick(rt::Event& e);
  void fnLeftcArrowClick(rt::Event& e);
  void fnCloseClick(rt::Event& e);
  void fnTweenHideComplete();

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mcHowToPlay01;
  std::shared_ptr<rt::Clip> m_mcHowToPlay02;
  rt::Handler<> m_onClosed;
};
