/*
 * Shows a notice whose OK button plays the button sound and raises an event. Nothing here hides
 * the panel again, so that is left to its owner.
 */
#include "ui/TournamentTimeOutPanel.h"

#include "base/KyPanelButton.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

TournamentTimeOutPanel::TournamentTimeOutPanel() : m_mc(rt::ClipLibrary::instance().make("QX_Time_Out_Panel")) {
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "TournamentTimeOutPanel",
                        rt::Handler<rt::Event&>(this, &TournamentTimeOutPanel::fnOkClick));
  setVisible(false);
}

void TournamentTimeOutPanel::fnOkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  QXEvent ok(QXEvent::QX_EVENT, QXEvent::QX_ABANDON_YES_EVENT);
  // The event is a local object, so listeners must not keep a reference to it.
  dispatchEvent(ok);
}
