#include "ui/TournamentEnd.h"

#include "handler/TournamentStageHandler.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

TournamentEnd::TournamentEnd()
    : m_mc(rt::ClipLibrary::instance().make("QX_Tournament_End")), m_coTime(std::make_shared<ItemTime>()) {
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  addChild(m_coTime);
  m_coTime->fnTimeSeconds(TournamentStageHandler::m_nTime());
  fnCentreTime();
}

void TournamentEnd::fnCentreTime() {
  const rt::Rect row = m_coTime->getBounds();
  m_coTime->setX(kTimeCentreX - (row.x + row.width / 2));
  m_coTime->setY(kTimeTop - row.y);
}
