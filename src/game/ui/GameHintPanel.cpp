/*
 * Takes a yes/no bubble through a pop-in, one answer and a pop-out. The buttons gain their
 * listeners in fnShowPanel and lose them in fnClose, so a second tap during the pop-out gets no
 * answer. The panel itself stays visible until the tween's completion arrives.
 */
#include "ui/GameHintPanel.h"

#include "base/KyPanelButton.h"
#include "base/UIShowHideAnimation.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

GameHintPanel::GameHintPanel() : m_mc(rt::ClipLibrary::instance().make("QX_Hint_Panel")) {
  m_mc->setX(kBubbleX);
  m_mc->setY(kBubbleY);
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  // Wired without a handler, since the click listeners come and go with the showing. The clips are
  // kept because adding and removing need the same objects; either may be null and is then
  // skipped.
  m_btnNo = KyPanelButton::fnWire(*m_mc, "btn_no", "GameHintPanel");
  m_btnYes = KyPanelButton::fnWire(*m_mc, "btn_yes", "GameHintPanel");
  setVisible(false);
}

void GameHintPanel::fnShowPanel() {
  setVisible(true);
  UIShowHideAnimation::fnTweenShow(m_mc);
  if (m_btnNo) m_btnNo->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GameHintPanel::fnClickNo));
  if (m_btnYes)
    m_btnYes->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GameHintPanel::fnClickYes));
}

void GameHintPanel::fnClickNo(rt::Event&) {
  fnClose();
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void GameHintPanel::fnClickYes(rt::Event&) {
  fnClose();
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // The pop-out has only begun here, so the owner receives the answer while the panel is still
  // visible.
  QXEvent yes(QXEvent::QX_EVENT, QXEvent::QX_HINT_YES_EVENT);
  dispatchEvent(yes);
}

void GameHintPanel::fnClose() {
  UIShowHideAnimation::fnTweenHide(m_mc, rt::Handler<>(this, &GameHintPanel::fnTweenHideComplete));
  if (m_btnNo)
    m_btnNo->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GameHintPanel::fnClickNo));
  if (m_btnYes)
    m_btnYes->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GameHintPanel::fnClickYes));
}

void GameHintPanel::fnTweenHideComplete() { setVisible(false); }
