/*
 * Stacks the entry fee, in a container of its own, above the drawn Go button.
 */
#include "button/BtnTournamentGo.h"

#include "base/KyDisableTextField.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

BtnTournamentGo::BtnTournamentGo()
    : m_mc(rt::ClipLibrary::instance().make("QX_Btn_Tournament_Go")), m_spCoin(std::make_shared<rt::Container>()) {
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
  LanguageLayer::fnShow(*m_mc);
  addChild(m_mc);
  m_spCoin->setY(kFeeY);
  // The fee lies over the button, so it ignores the pointer to leave taps to the face below.
  m_spCoin->setMouseEnabled(false);
  m_spCoin->setMouseChildren(false);
  addChild(m_spCoin);
}

void BtnTournamentGo::fnSetCoinValue(int value) {
  // The first call has no row to remove.
  if (m_coCoins) m_spCoin->removeChild(*m_coCoins);
  m_coCoins = std::make_shared<TournamentCoins>(value);
  m_coCoins->setX(kFeeX);
  m_spCoin->addChild(m_coCoins);
}
