#include "ui/GameFootBar.h"

namespace {

constexpr double kFreeCoinX = 5;
constexpr double kFreeCoinY = 16;
constexpr double kHintX = 35;
constexpr double kHintY = 126;

}  // namespace

// The free-coin and hint buttons lie in front of the pad toggles and behind the memo toggles.
GameFootBar::GameFootBar() : FootBarBase(0), m_coBtnFreeCoin(std::make_shared<BtnFreeCoin>()) {
  m_coBtnFreeCoin->setX(kFreeCoinX);
  m_coBtnFreeCoin->setY(kFreeCoinY);
  addChildAt(m_coBtnFreeCoin, getChildIndex(*m_coBtnMemo2));
  m_coBtnHint->setX(kHintX);
  m_coBtnHint->setY(kHintY);
  addChildAt(m_coBtnHint, getChildIndex(*m_coBtnMemo2));
}

void GameFootBar::fnGamePass() {
  fnNoteDown();
  m_coBtnHint->fnGamePass();
}

void GameFootBar::fnDestory() {
  FootBarBase::fnDestory();
  m_coBtnFreeCoin->fnDestory();
}
