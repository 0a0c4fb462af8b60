/*
 * Two pages over one backdrop are swapped by visibility alone, while opening and closing are
 * tweens. fnShowPanel stores the owner's callback and pops page 1 in; the close button on page 2
 * only starts its pop-out, and the end of that tween hides the whole panel and then runs the
 * callback. Because the close finishes later than the tap, code that shows page 2 or the panel
 * again first kills a tween left on page 2.
 */
#include "ui/HowToPlayPanel.h"

#include <utility>

#include "base/KyPanelButton.h"
#include "base/UIShowHideAnimation.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/tween/Tween.h"

HowToPlayPanel::HowToPlayPanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcMask = clips.make("QX_Mask_Base");
  m_mcHowToPlay01 = clips.make("QX_How_To_Play_01");
  m_mcHowToPlay02 = clips.make("QX_How_To_Play_02");
  m_mcMask->setX(360);
  for (const auto& page : {m_mcHowToPlay01, m_mcHowToPlay02}) {
    page->setX(360);
    page->setY(640);
    LanguageLayer::fnShowDeep(*page);
  }
  addChild(m_mcMask);
  addChild(m_mcHowToPlay01);
  addChild(m_mcHowToPlay02);
  m_mcHowToPlay02->setVisible(false);
  KyPanelButton::fnWire(*m_mcHowToPlay01, "btn_right", "HowToPlayPanel",
                        rt::Handler<rt::Event&>(this, &HowToPlayPanel::fnRightArrowClick));
  KyPanelButton::fnWire(*m_mcHowToPlay02, "btn_left", "HowToPlayPanel",
                        rt::Handler<rt::Event&>(this, &HowToPlayPanel::fnLeftcArrowClick));
  KyPanelButton::fnWire(*m_mcHowToPlay02, "btn_close", "HowToPlayPanel",
                        rt::Handler<rt::Event&>(this, &HowToPlayPanel::fnCloseClick));
}

void HowToPlayPanel::fnShowPanel(rt::Handler<> onClosed) {
  m_onClosed = std::move(onClosed);
  // A closing still running must not hide the panel just shown (nor shrink page 2 shown at once).
  rt::Tween::killTweensOf(m_mcHowToPlay02);
  setVisible(true);
  m_mcHowToPlay01->setVisible(true);
  m_mcHowToPlay02->setVisible(false);
  UIShowHideAnimation::fnTweenShow(m_mcHowToPlay01);
}

void HowToPlayPanel::fnRightArrowClick(rt::Event&) {
  rt::Tween::killTweensOf(m_mcHowToPlay02);
  m_mcHowToPlay01->setVisible(false);
  // A pop-out killed midway leaves page 2 at a reduced scale; without this reset it would reappear
  // small.
  m_mcHowToPlay02->setScaleX(1);
  m_mcHowToPlay02->setScaleY(1);
  m_mcHowToPlay02->setVisible(true);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void HowToPlayPanel::fnLeftcArrowClick(rt::Event&) {
  m_mcHowToPlay01->setVisible(true);
  m_mcHowToPlay02->setVisible(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void HowToPlayPanel::fnCloseClick(rt::Event&) {
  UIShowHideAnimation::fnTweenHide(m_mcHowToPlay02, rt::Handler<>(this, &HowToPlayPanel::fnTweenHideComplete));
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void HowToPlayPanel::fnTweenHideComplete() {
  setVisible(false);
  // The member is emptied before the call, so one showing calls back at most once, and a callback
  // that opens the panel again can store a new one without losing it. An empty handler is skipped.
  if (const rt::Handler<> onClosed = std::exchange(m_onClosed, {})) onClosed();
}
