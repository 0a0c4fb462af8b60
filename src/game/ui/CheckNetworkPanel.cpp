/*
 * Turns a time-out announced on the bus into a visible notice, and its OK into one reconnect call.
 * The retry flag links the two: showing clears it and the first OK sets it.
 */
#include "ui/CheckNetworkPanel.h"

#include "base/KyPanelButton.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentReconnect.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/EventManager.h"
#include "runtime/clip/ClipLibrary.h"

CheckNetworkPanel::CheckNetworkPanel() : m_mc(rt::ClipLibrary::instance().make("QX_Check_Network_Panel")) {
  m_mc->setY(kPanelY);
  addChild(m_mc);
  LanguageLayer::fnShowDeep(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "CheckNetworkPanel", rt::Handler<rt::Event&>(this, &CheckNetworkPanel::fnOkClick));
  EventManager::instance().register_(QXEvent::QX_CONNECT_TIME_OUT_EVENT,
                                     {this, &CheckNetworkPanel::fnDisplayPanel});
  setVisible(false);
}

CheckNetworkPanel::~CheckNetworkPanel() {
  EventManager::instance().remove(QXEvent::QX_CONNECT_TIME_OUT_EVENT, {this, &CheckNetworkPanel::fnDisplayPanel});
}

void CheckNetworkPanel::fnDisplayPanel(rt::Event&) {
  m_bRetrying = false;
  setVisible(true);
}

void CheckNetworkPanel::fnOkClick(rt::Event&) {
  if (m_bRetrying || !visible()) return;
  // The flag is set and the panel hidden before the reconnect call, so a failure announced during
  // that call can show the panel again with the flag cleared; done afterwards, these steps would
  // undo that display.
  m_bRetrying = true;
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  setVisible(false);
  TournamentReconnect::fnReconnect();
}
