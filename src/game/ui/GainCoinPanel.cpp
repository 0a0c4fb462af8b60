/*
 * Offers a video for coins, with a notice for places where none can play. The video button
 * branches on the device check: on a device it starts the video and then tells m_coReward, which
 * settles up when the owner calls fnActiveApplication; elsewhere it pops the notice in over the
 * open panel.
 */
#include "ui/GainCoinPanel.h"

#include "base/KyPanelButton.h"
#include "base/UIShowHideAnimation.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/tween/Tween.h"

GainCoinPanel::GainCoinPanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcMask = clips.make("QX_Mask_Base");
  m_mc = clips.make("QX_Gain_Coin_Panel");
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);

  KyPanelButton::fnWire(*m_mc, "btn_close", "GainCoinPanel", rt::Handler<rt::Event&>(this, &GainCoinPanel::fnCloseClick));

  // The language is read once, here: in Chinese the TW pair shows and the EN pair hides, otherwise
  // the reverse. The same flag picks the video button wired below, so the tap handler sits on the
  // layer that is on show. A missing layer is skipped.
  const bool bChinese = LanguageLayer::fnIsChinese();
  for (const char* name : {"panel_TW", "video_TW"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(bChinese);
  for (const char* name : {"panel_EN", "video_EN"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(!bChinese);
  LanguageLayer::fnShowScript(*m_mc);
  KyPanelButton::fnWire(*m_mc, bChinese ? "video_TW" : "video_EN", "GainCoinPanel",
                        rt::Handler<rt::Event&>(this, &GainCoinPanel::fnVideoClick));

  // The foot bar's no-video notice, pointing at the video button from above it.
  m_mcNoVideo = clips.make("QX_Msg_No_Video");
  LanguageLayer::fnShow(*m_mcNoVideo);
  m_mcNoVideo->setX(kNoVideoX);
  m_mcNoVideo->setY(kNoVideoY);
  m_mcNoVideo->setVisible(false);
  addChild(m_mcNoVideo);
  KyPanelButton::fnWire(*m_mcNoVideo, "btn_ok", "GainCoinPanel", rt::Handler<rt::Event&>(this, &GainCoinPanel::fnNoVideoOkClick));
  setVisible(false);
}

void GainCoinPanel::fnDisplayPanel() { setVisible(true); }

// The panel's own visibility is not looked at, so the call reaches the reward even after the panel
// was closed.
void GainCoinPanel::fnActiveApplication() { m_coReward.fnActiveApplication(); }

void GainCoinPanel::fnCloseClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  setVisible(false);
  // The next opening starts without the notice.
  rt::Tween::killTweensOf(m_mcNoVideo);
  fnNoVideoHideComplete();
}

void GainCoinPanel::fnVideoClick(rt::Event&) {
  if (!DeviceUtil::getInstance().isOnDevice()) {
    // No video can play here: say so, as the foot bar's free-coin button does.
    m_mcNoVideo->setVisible(true);
    UIShowHideAnimation::fnTweenShow(m_mcNoVideo);
    return;
  }
  VungleHandler::instance().playIncentivized();
  m_coReward.fnVideoLaunched();
}

void GainCoinPanel::fnNoVideoOkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // The notice has to stay visible while it pops out, so hiding it is left to the completion
  // handler.
  UIShowHideAnimation::fnTweenHide(m_mcNoVideo, rt::Handler<>(this, &GainCoinPanel::fnNoVideoHideComplete));
}

void GainCoinPanel::fnNoVideoHideComplete() { m_mcNoVideo->setVisible(false); }
