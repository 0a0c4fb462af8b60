/*
 * Places the coin counter on the shared bar and moves it along when the bar is resized.
 */
#include "ui/MenuTopBar.h"

#include "GameConfig.h"

namespace {

constexpr double kCoinX = 450;
constexpr double kCoinY = 10;

}  // namespace

MenuTopBar::MenuTopBar() : m_coIAP(std::make_shared<CoinIAP>()) {
  addChild(m_mcTop);
  addChild(m_coBtnBack);
  addChild(m_coIAP);
  m_coIAP->setX(kCoinX);
  m_coIAP->setY(kCoinY);
}

void MenuTopBar::fnResize() {
  TopBarBase::fnResize();
  // Counted from the design x, so repeated calls don't add up.
  m_coIAP->setX(kCoinX + GameConfig::object_adjuct_position_x);
}

void MenuTopBar::fnDestory() { m_coIAP->fnDestory(); }
