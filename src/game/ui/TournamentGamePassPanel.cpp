/*
 * Pairs the pass art with a run clock, which is added last so that it is drawn in front of the
 * art.
 */
#include "ui/TournamentGamePassPanel.h"

#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

constexpr double kTimeX = 150;
constexpr double kTimeY = 85;

}  // namespace

TournamentGamePassPanel::TournamentGamePassPanel()
    : m_mc(rt::ClipLibrary::instance().make("QX_Game_Pass")), m_coTime(std::make_shared<TournamentGameTime>()) {
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  m_coTime->setX(kTimeX);
  m_coTime->setY(kTimeY);
  addChild(m_coTime);
}
