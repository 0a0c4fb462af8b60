/*
 * Counts a tournament period down on a one-second timer, working on its own copy of the seconds
 * and handing each new value to the shared count.
 */
#include "item/TournamentRemainingTime.h"

#include "event/QXEvent.h"
#include "lib/TimeText.h"
#include "runtime/clip/ClipLibrary.h"

TournamentRemainingTime::TournamentRemainingTime(int& nLeft)
    : m_nLeft(nLeft), m_mc(rt::ClipLibrary::instance().make("QX_Reminding_Time")), m_txt(36, 0xFF8800, 160, 0, 200) {
  addChild(m_mc);
  addChild(m_txt.field());
  m_nTime = m_nLeft;
  m_txt.setText(TimeText::fnHoursMinutesSeconds(m_nTime));
  m_timer.addTickHandler(rt::Handler<>(this, &TournamentRemainingTime::fnTimerHandler));
  m_timer.start();
}

void TournamentRemainingTime::fnDestory() { m_timer.stop(); }

void TournamentRemainingTime::fnTimerHandler() {
  // Written before the check, so the shared count holds -1 at time-out: from 1, one tick shows
  // zero and the next raises the event.
  m_nLeft = --m_nTime;
  if (m_nTime >= 0) {
    m_txt.setText(TimeText::fnHoursMinutesSeconds(m_nTime));
    return;
  }
  // Stopped before the event goes out, so no later tick raises it again.
  m_timer.stop();
  QXEvent e(QXEvent::QX_EVENT, QXEvent::QX_TOURNAMENT_TIME_OUT);
  dispatchEvent(e);
}
