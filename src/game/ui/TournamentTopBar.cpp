/*
 * Adds the type badge to the common top bar and animates its entry.
 */
#include "ui/TournamentTopBar.h"

#include "GameConfig.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kDropFromY = 100;
constexpr double kDropSeconds = 1;

}  // namespace

TournamentTopBar::TournamentTopBar() : m_coModeStage(std::make_shared<TournamentModeStage>()) {
  addChild(m_mcTop);
  addChild(m_coBtnBack);
  addChild(m_coModeStage);
  m_coModeStage->setX(kBadgeX);
  m_coModeStage->setY(kBadgeY);
  m_coModeStage->fnSetMode();
  // Set after the resting place, so the tween starts at y 100 and ends at 15.
  m_coModeStage->setY(kDropFromY);
  rt::Tween::to(m_coModeStage, kDropSeconds, {.y = kBadgeY}, "easeOutElastic");
}

void TournamentTopBar::fnResize() {
  TopBarBase::fnResize();
  // Only x changes, which leaves a running drop-in on y undisturbed.
  m_coModeStage->setX(kBadgeX + GameConfig::object_adjuct_position_x);
}

void TournamentTopBar::fnDestory() { rt::Tween::killTweensOf(m_coModeStage); }
