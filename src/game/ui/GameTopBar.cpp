/*
 * Adds a stage badge to the inherited bar and carries it through the bar's resizing and teardown.
 */
#include "ui/GameTopBar.h"

#include "GameConfig.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kBadgeX = 160;

}  // namespace

GameTopBar::GameTopBar() : m_coModeStage(std::make_shared<ModeStage>()) {
  // Taking the counter's index puts the badge directly behind it.
  addChildAt(m_coModeStage, getChildIndex(*m_coIAP));
  m_coModeStage->setX(kBadgeX);
  fnEnterBattle();
}

void GameTopBar::fnResize() {
  MenuTopBar::fnResize();
  m_coModeStage->setX(kBadgeX + GameConfig::object_adjuct_position_x);
}

void GameTopBar::fnDestory() {
  MenuTopBar::fnDestory();
  rt::Tween::killTweensOf(m_coModeStage);
}

void GameTopBar::fnEnterBattle() {
  // The tween starts from the current y, so this comes first.
  m_coModeStage->setY(100);
  rt::Tween::to(m_coModeStage, 1, {.y = 0}, "easeOutElastic");
}
