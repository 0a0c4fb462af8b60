#pragma once
// The tournament screen's connection-failure notice (QX_Check_Network_Panel, layers EN and TW, the
// button btn_ok). Hidden when made; every "QX_CONNECT_TIME_OUT_EVENT" on the bus shows it. OK hides
// it and announces "QX_RECONNECT_EVENT", which sends every waiting request again; a further OK before
// the panel is shown again by a new failure is ignored. Its bus registration ends with it.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class CheckNetworkPanel : public rt::Container, public rt::Owner {
 public:
  CheckNetworkPanel();
  ~CheckNetworkPanel() override;

  void fnDisplayPanel(rt::Event& e);

  static constexpr double kPanelY = 420;

 private:
  void fnOkClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mc;
  // From an OK until the panel is shown again: the retries it started are under way.
  bool m_bRetrying = false;
};
