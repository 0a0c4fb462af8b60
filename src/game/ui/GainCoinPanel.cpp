#include "ui/GainCoinPanel.h"

#include "base/KyPanelButton.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/clip/ClipLibrary.h"

GainCoinPanel::GainCoinPanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcMask = clips.make("QX_Mask_Base");
  m_mc = clips.make("QX_Gain_Coin_Panel");
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);

  KyPanelButton::fnWire(*m_mc, "btn_close", "GainCoinPanel", rt::Handler<rt::Event&>(this, &GainCoinPanel::fnCloseClick));

  const bool bChinese = LanguageLayer::fnIsChinese();
  for (const char* name : {"panel_TW", "video_TW"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(bChinese);
  for (const char* name : {"panel_EN", "video_EN"})
    if (auto layer = m_mc->getChildByName(name)) layer->setVisible(!bChinese);
  LanguageLayer::fnShowScript(*m_mc);
  KyPanelButton::fnWire(*m_mc, bChinese ? "video_TW" : "video_EN", "GainCoinPanel",
                        rt::Handler<rt::Event&>(this, &GainCoinPanel::fnVideoClick));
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
