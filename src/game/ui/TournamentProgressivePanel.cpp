/*
 * Moves a stored bonus into the coin total and announces it in a panel that is otherwise hidden.
 * fnCheckReward does the paying before anything is shown, so fnOkClick only has to hide the panel
 * and play a sound.
 */
#include "ui/TournamentProgressivePanel.h"

#include <string>

#include "GameConfig.h"
#include "base/KyPanelButton.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentAdvanceBonus.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

constexpr double kCoinX = -40;
constexpr double kCoinY = 168;
constexpr double kCoinWidth = 220;
constexpr double kCoinSize = 56;
constexpr std::uint32_t kInk = 0x1F2D3D;

}  // namespace

TournamentProgressivePanel::TournamentProgressivePanel()
    : m_mcMask(rt::ClipLibrary::instance().make("QX_Mask_Base")),
      m_mc(rt::ClipLibrary::instance().make("QX_Progressive_Panel")),
      m_txtCoin(kCoinSize, kInk, kCoinX, kCoinY, kCoinWidth) {
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);
  m_txtCoin.field()->setName("txt_coin");
  m_mc->addChild(m_txtCoin.field());
  LanguageLayer::fnShowDeep(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "TournamentProgressivePanel",
                        rt::Handler<rt::Event&>(this, &TournamentProgressivePanel::fnOkClick));
  setVisible(false);
}

void TournamentProgressivePanel::fnCheckReward() {
  // Clearing the stored bonus and paying it are one saved step: a kill between them neither loses
  // the bonus nor pays it twice.
  int nAmount = 0;
  // nAmount is captured by reference because the display code below needs the amount after the
  // step has ended.
  LocalSaver::instance().inOneStep([&nAmount] {
    nAmount = TournamentAdvanceBonus::fnTake();
    if (nAmount > 0) GameConfig::coinRecord.m_nCoinAmount(nAmount);
  });
  // With nothing to pay, the panel keeps its present visibility and no sound plays.
  if (nAmount <= 0) return;
  setVisible(true);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCheer();
  m_txtCoin.setText(std::to_string(nAmount));
}

void TournamentProgressivePanel::fnOkClick(rt::Event&) {
  // Hides the mask too, since it is a child of this panel.
  setVisible(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}
