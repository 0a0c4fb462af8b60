/*
 * Shows and hides one clip inside a container that itself stays visible, so whether the question
 * is open is read from the clip alone; both answers hide it, and just the yes is passed on to the
 * owner.
 */
#include "ui/AbandonPanel.h"

#include "base/KyPanelButton.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

AbandonPanel::AbandonPanel() : m_mc(rt::ClipLibrary::instance().make("QX_Abandon_Panel")) {
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_no", "AbandonPanel", rt::Handler<rt::Event&>(this, &AbandonPanel::fnNoClick));
  KyPanelButton::fnWire(*m_mc, "btn_yes", "AbandonPanel", rt::Handler<rt::Event&>(this, &AbandonPanel::fnYesClick));
  m_mc->setVisible(false);
}

void AbandonPanel::fnDisplayPanel() {
  LanguageLayer::fnShow(*m_mc);
  m_mc->setVisible(true);
}

void AbandonPanel::fnNoClick(rt::Event&) {
  m_mc->setVisible(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void AbandonPanel::fnYesClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  m_mc->setVisible(false);
  // The clip is already hidden when this goes out, so a listener asking fnIsShown gets false.
  QXEvent yes(QXEvent::QX_EVENT, QXEvent::QX_ABANDON_YES_EVENT);
  dispatchEvent(yes);
}
