/*
 * Shows a finished run's total time and starts with the pending note, which fnShowArrived can
 * later swap for the sent one.
 */
#include "ui/TournamentEnd.h"

#include "handler/TournamentStageHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

TournamentEnd::TournamentEnd()
    : m_mc(rt::ClipLibrary::instance().make("QX_Tournament_End")), m_coTime(std::make_shared<ItemTime>()) {
  addChild(m_mc);
  LanguageLayer::fnShowDeep(*m_mc);
  addChild(m_coTime);
  m_coTime->fnTimeSeconds(TournamentStageHandler::m_nTime());
  fnCentreTime();
  fnShowArrived(false);
}

void TournamentEnd::fnShowArrived(bool bArrived) {
  if (const auto sent = m_mc->getChildByName("sent")) sent->setVisible(bArrived);
  if (const auto pending = m_mc->getChildByName("pending")) pending->setVisible(!bArrived);
}

void TournamentEnd::fnCentreTime() {
  const rt::Rect row = m_coTime->getBounds();
  // Allows for a row that doesn't start at 0: x -10 and width 100 give -(-10 + 50), so -40.
  m_coTime->setX(kTimeCentreX - (row.x + row.width / 2));
  m_coTime->setY(kTimeTop - row.y);
}
