#include "ui/GainCoinPanel.h"

#include "base/KyDisableTextField.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

GainCoinPanel::GainCoinPanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcMask = clips.make("QX_Mask_Base");
  m_mc = clips.make("QX_Gain_Coin_Panel");
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);

  if (auto close = m_mc->childAs<rt::Clip>("btn_close")) {
    KyDisableTextField::fnSetButtonAndDisableAllTextField(close);
    close->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GainCoinPanel::fnCloseClick));
  } else {
    rt::trace("GainCoinPanel: QX_Gain_Coin_Panel lacks btn_close; the panel cannot be closed");
  }

  const bool bChinese = LanguageLayer::fnIsChinese();
  for (const char* name : {"panel_TW", "video_TW"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(bChinese);
  for (const char* name : {"panel_EN", "video_EN"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(!bChinese);
  if (auto video = m_mc->childAs<rt::Clip>(bChinese ? "video_TW" : "video_EN")) {
    KyDisableTextField::fnSetButtonAndDisableAllTextField(video);
    video->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &GainCoinPanel::fnVideoClick));
  } else {
    rt::trace("GainCoinPanel: QX_Gain_Coin_Panel lacks its video button; no video can be offered");
  }
  setVisible(false);
}

void GainCoinPanel::fnDisplayPanel() { setVisible(true); }

void GainCoinPanel::fnActiveApplication() { m_coReward.fnActiveApplication(); }

void GainCoinPanel::fnCloseClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  setVisible(false);
}

void GainCoinPanel::fnVideoClick(rt::Event&) {
  if (!DeviceUtil::getInstance().isOnDevice()) return;
  VungleHandler::instance().playIncentivized();
  m_coReward.fnVideoLaunched();
}
