#pragma once
// The reconnect protocol of the tournament's requests. A request that failed (an I/O error or a
// time-out) leaves its retry waiting on the bus under "QX_RECONNECT_EVENT", once however often it
// failed, and announces "QX_CONNECT_TIME_OUT_EVENT" for the check-network panel. The panel's OK
// announces "QX_RECONNECT_EVENT": every retry waiting when it starts runs once, in the order the
// requests failed, and stops waiting before it sends again. There is no retry without an OK.
#include "orvenda/util/EventManager.h"

class TournamentReconnect {
 public:
  TournamentReconnect() = delete;

  // A request failed: its retry waits for the player's OK.
  static void fnWaitForRetry(const EventManager::Handler& retry);
  // The retry runs: it waits no longer (call it first thing in the retry).
  static void fnRetryStarts(const EventManager::Handler& retry);
  // The player asked for the retry (the check-network panel's OK).
  static void fnReconnect();
};
