#pragma once
// The question asked when the player leaves a tournament stage by the back button: the drawn panel
// `QX_Abandon_Panel` with `btn_no` and `btn_yes`, hidden when built. No hides it and play goes on;
// yes hides it and raises "QX_ABANDON_YES_EVENT" (type "QX_EVENT", not bubbling) on the panel. The
// owner places it.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class AbandonPanel : public rt::Container, public rt::Owner {
 public:
  AbandonPanel();

  // Shows the question.
  void fnDisplayPanel();
  // Whether the question shows.
  bool fnIsShown() const { return m_mc->visible(); }

 private:
  void fnNoClick(rt::Event& e);
  void fnYesClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mc;
};
