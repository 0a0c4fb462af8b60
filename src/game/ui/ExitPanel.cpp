#include "ui/ExitPanel.h"

#include "GameConfig.h"
#include "base/KyDisableTextField.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/KVRVoiceHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/ChartboostUtil.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/HeyzapHandler.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

ExitPanel::ExitPanel()
    : m_mcMask(rt::ClipLibrary::instance().make("QX_Mask_Base")),
      m_mcPanel(rt::ClipLibrary::instance().make("QX_Exit_Panel")) {
  // The backdrop spans the design's full height from the top of the screen, whatever y the dialog
  // stands at, and takes every tap that misses the dialog.
  m_mcMask->setY(-kY);
  addChild(m_mcMask);
  addChild(m_mcPanel);
  if (auto no = m_mcPanel->childAs<rt::Clip>("btn_no")) {
    KyDisableTextField::fnSetButtonAndDisableAllTextField(no);
    no->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &ExitPanel::fnOnNo));
  }
  if (auto yes = m_mcPanel->childAs<rt::Clip>("btn_yes")) {
    KyDisableTextField::fnSetButtonAndDisableAllTextField(yes);
    yes->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &ExitPanel::fnOnYes));
  }
  setVisible(false);
}

void ExitPanel::fnPlace() {
  setX(360 + GameConfig::object_adjuct_position_x);
  setY(kY);
}

void ExitPanel::fnShowPanel() {
  fnPlace();
  // The dialog shows both languages; its Chinese lines follow the device's script, known only
  // after the dialog was built.
  LanguageLayer::fnShowScript(*m_mcPanel);
  // Keys typed while the dialog is open must not edit an input hidden under it.
  if (rt::Stage* s = stage(); s && !visible()) {
    m_wpFocus = s->focus();
    s->setFocus(nullptr);
  }
  setVisible(true);
}

void ExitPanel::fnResize() {
  if (visible()) fnPlace();
}

// The input gets the focus back only while it is still on show: its panel may have closed while
// the dialog was open (a sign-up answered), and a hidden input must not take the keys.
void ExitPanel::fnClose() {
  setVisible(false);
  auto field = m_wpFocus.lock();
  m_wpFocus.reset();
  rt::Stage* s = stage();
  if (!field || !s || field->stage() != s) return;
  for (const rt::Node* node = field.get(); node; node = node->parent())
    if (!node->visible()) return;
  s->setFocus(field);
}

void ExitPanel::fnExit() {
  setVisible(false);
  KVRMusicHandler::fnGetInstance().fnDestory();
  KVRSoundHandler::fnGetInstance().fnDestory();
  KVRVoiceHandler::fnGetInstance().fnDestory();
  EventManager::instance().destroy();
  if (auto tracker = rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID))
    tracker->trackEvent("App", "Quit");
  ChartboostUtil::instance().release();
  if (DeviceUtil::getInstance().isOnDevice()) HeyzapHandler::instance().destroy();
  if (auto* s = stage()) {
    s->exitApplication();
  } else {
    rt::trace("quit: the dialog is not on the stage; nothing to end");
  }
}

void ExitPanel::fnOnNo(rt::Event&) { fnClose(); }

void ExitPanel::fnOnYes(rt::Event&) { fnExit(); }
