/*
 * Turns a tap on the drawn clip into a QXEvent raised on this container, so the owner listens here
 * and not on the clip.
 */
#include "button/BtnQuestionMark.h"

#include "base/KyDisableTextField.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

BtnQuestionMark::BtnQuestionMark() : m_mcQuestionMark(rt::ClipLibrary::instance().make("QX_Btn_Question_Mark")) {
  addChild(m_mcQuestionMark);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcQuestionMark);
  m_mcQuestionMark->addEventListener(rt::PointerEvent::kClick,
                                     rt::Handler<rt::Event&>(this, &BtnQuestionMark::fnQuestionMarkClick));
}

void BtnQuestionMark::fnQuestionMarkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // The top bar's back event has the same type, QX_EVENT, so listeners must tell them apart by the
  // second value.
  QXEvent show(QXEvent::QX_EVENT, QXEvent::QX_SHOW_HOW_TO_PLAY);
  dispatchEvent(show);
}
