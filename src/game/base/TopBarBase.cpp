/*
 * Builds the backdrop and back button shared by the top bars, and turns a tap on the button into a
 * QXEvent raised on the bar itself.
 */
#include "base/TopBarBase.h"

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

namespace {

constexpr double kBackX = 20;
constexpr double kBackY = 7;

}  // namespace

TopBarBase::TopBarBase()
    : m_mcTop(rt::ClipLibrary::instance().make("QX_Top_Bar_Bg")), m_coBtnBack(std::make_shared<BtnBack>()) {
  m_mcTop->setX(-10);
  m_coBtnBack->setX(kBackX);
  m_coBtnBack->setY(kBackY);
  m_coBtnBack->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &TopBarBase::fnClickEventHandler));
}

void TopBarBase::fnHideBack() { m_coBtnBack->setVisible(false); }

// Computed from kBackX rather than the current x, so offsets never add up: an offset of 30 gives
// 50 however often it runs.
void TopBarBase::fnResize() { m_coBtnBack->setX(kBackX + GameConfig::object_adjuct_position_x); }

void TopBarBase::fnClickEventHandler(rt::Event&) {
  // Cleared before the event goes out, so back listeners already find no current record.
  GameConfig::stage_quiz = nullptr;
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  QXEvent back(QXEvent::QX_EVENT, QXEvent::QX_BACK_EVENT);
  dispatchEvent(back);
}
