/*
 * Gives out one shared handler and, on destroy(), takes the listeners it owns off four of the
 * mediation client's notices.
 */
#include "orvenda/util/HeyzapHandler.h"

#include "runtime/ads/MediationClient.h"

HeyzapHandler& HeyzapHandler::instance() {
  // Never deleted, so it still exists during static destruction.
  static HeyzapHandler* handler = new HeyzapHandler(Token{});
  return *handler;
}

HeyzapHandler::HeyzapHandler(Token) {}

void HeyzapHandler::destroy() {
  auto& client = rt::MediationClient::current();
  client.m_fetched.removeAll(*this);
  client.m_shown.removeAll(*this);
  client.m_completed.removeAll(*this);
  client.m_incomplete.removeAll(*this);
}
