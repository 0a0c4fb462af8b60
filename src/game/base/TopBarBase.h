#pragma once
// Base of the top bars: the bar's backdrop `QX_Top_Bar_Bg` at x -10 and the back button at (20, 7),
// which each bar adds to itself. A tap on back drops the current record (GameConfig::stage_quiz),
// plays the button effect and raises "QX_BACK_EVENT" (type "QX_EVENT", not bubbling) on the bar.
#include <memory>

#include "button/BtnBack.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class TopBarBase : public rt::Container, public rt::Owner {
 public:
  TopBarBase();

  // Hides the back button (nothing in the game hides it today).
  virtual void fnHideBack();
  // Places the back button at its design x plus the centring offset of this moment, so calling it
  // again with the same offset changes nothing. The backdrop stays.
  virtual void fnResize();

 protected:
  std::shared_ptr<rt::Clip> m_mcTop;
  std::shared_ptr<BtnBack> m_coBtnBack;

 private:
  void fnClickEventHandler(rt::Event& event);
};
