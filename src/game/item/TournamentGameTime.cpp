/*
 * Counts seconds in m_nTime on the PlayTimer's ticks and redraws them. The run's total is read
 * from TournamentStageHandler at construction and written back only by fnGamePass, so a clock
 * ended by fnDestory leaves that total as it was.
 */
#include "item/TournamentGameTime.h"

#include "handler/TournamentStageHandler.h"
#include "lib/MinutesSeconds.h"
#include "runtime/clip/ClipLibrary.h"

namespace {
constexpr double kTextX = 40;
constexpr double kWideTextX = 35;  // three digits of minutes
}  // namespace

TournamentGameTime::TournamentGameTime()
    : m_mc(rt::ClipLibrary::instance().make("QX_GAME_Time")), m_txt(40, 0x444444, kTextX, 20, 200) {
  addChild(m_mc);
  addChild(m_txt.field());
  m_nTime = TournamentStageHandler::m_nTime() > 0 ? TournamentStageHandler::m_nTime() : 0;
  fnShow(m_nTime);
}

void TournamentGameTime::fnTimeStart() { m_timer.fnStart(); }

void TournamentGameTime::fnTimeHold(bool bHeld) { m_timer.fnHold(bHeld); }

void TournamentGameTime::fnTimerHandler() { fnShow(++m_nTime); }

void TournamentGameTime::fnGamePass() {
  m_timer.fnStop();
  TournamentStageHandler::m_nTime(m_nTime);
}

// Leaves m_nTime alone: a later tick would draw from the clock's own count again.
void TournamentGameTime::fnDisplayAllStageTime() { fnShow(TournamentStageHandler::m_nTime()); }

void TournamentGameTime::fnDestory() { m_timer.fnStop(); }

void TournamentGameTime::fnShow(int nSeconds) {
  const MinutesSeconds form(nSeconds);
  m_txt.setText(form.fnText());
  // Set on every draw, since the text widens at 6000 seconds (100:00).
  m_txt.field()->setX(form.fnIsWide() ? kWideTextX : kTextX);
}
