/*
 * Parks the retries of failed requests on the shared event bus and lets the player's OK release
 * them; the bus holds the waiting retries, so this class has no state.
 */
#include "handler/TournamentReconnect.h"

#include "event/QXEvent.h"

void TournamentReconnect::fnWaitForRetry(const EventManager::Handler& retry) {
  // Registered before the time-out is announced, so a listener that answers at once already finds
  // this retry waiting.
  EventManager::instance().register_(QXEvent::QX_RECONNECT_EVENT, retry);
  EventManager::instance().trigger(QXEvent(QXEvent::QX_CONNECT_TIME_OUT_EVENT));
}

void TournamentReconnect::fnRetryStarts(const EventManager::Handler& retry) {
  EventManager::instance().remove(QXEvent::QX_RECONNECT_EVENT, retry);
}

void TournamentReconnect::fnReconnect() { EventManager::instance().trigger(QXEvent(QXEvent::QX_RECONNECT_EVENT)); }
