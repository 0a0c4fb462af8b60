#pragma once
// The notice that the tournament period has run out: the drawn panel `QX_Time_Out_Panel` with
// `btn_ok`, in the device language's layer, hidden when built. OK raises "QX_ABANDON_YES_EVENT"
// (type "QX_EVENT", not bubbling) on the panel, which stays shown. The owner places it.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class TournamentTimeOutPanel : public rt::Container, public rt::Owner {
 public:
  TournamentTimeOutPanel();

  // Shows the notice.
  void fnDisplayPanel() { setVisible(true); }

 private:
  void fnOkClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mc;
};
