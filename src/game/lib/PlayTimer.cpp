/*
 * Start, stop and hold only record their flag; fnApply then derives from both flags whether the
 * timer runs, whatever the order of calls.
 */
#include "lib/PlayTimer.h"

#include <utility>

PlayTimer::PlayTimer(double delayMs, rt::Handler<> onTick) : m_timer(delayMs, 0) {
  m_timer.addTickHandler(std::move(onTick));
}

void PlayTimer::fnStart() {
  m_bStarted = true;
  fnApply();
}

void PlayTimer::fnStop() {
  m_bStarted = false;
  fnApply();
}

void PlayTimer::fnHold(bool bHeld) {
  m_bHeld = bHeld;
  fnApply();
}

void PlayTimer::fnApply() {
  if (m_bStarted && !m_bHeld) {
    m_timer.start();
  } else {
    m_timer.stop();
  }
}
