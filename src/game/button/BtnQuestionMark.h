#pragma once
// The help button: a tap plays the button effect and raises "QX_SHOW_HOW_TO_PLAY" (type
// "QX_EVENT", not bubbling) on the button, for its owner to show the how-to-play panel.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class BtnQuestionMark : public rt::Container, public rt::Owner {
 public:
  BtnQuestionMark();

 private:
  void fnQuestionMarkClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mcQuestionMark;
};
