/*
 * Creates the video client, plays its ads and turns a sufficiently watched video into a reward
 * event. init() has to come first: without a client, playing only traces, available() answers
 * false and destroy() does nothing. Both play calls meet in fnPlay and differ in one flag. Of the
 * four notices only the viewed one can raise an event; the others are just traced.
 */
#include "orvenda/util/VungleHandler.h"

#include <cmath>
#include <sstream>

#include "event/KyBasicEvent.h"
#include "orvenda/util/AdClientCall.h"
#include "runtime/trace/Trace.h"

VungleHandler& VungleHandler::instance() {
  // Never deleted, so the owner of the client's listeners still exists during static destruction.
  static VungleHandler* handler = new VungleHandler(Token{});
  return *handler;
}

VungleHandler::VungleHandler(Token) {}

void VungleHandler::init(const std::vector<std::string>& appid) {
  std::ostringstream ids;
  // tellp() is 0 until something is written, so the first id gets no comma: "a" and "b" give
  // "a,b".
  for (const auto& id : appid) ids << (ids.tellp() > 0 ? "," : "") << id;
  rt::tracef("incentivized video init: ", ids.str());
  // Let go first, so a failed creation leaves m_client empty instead of pointing to the earlier
  // client.
  m_client.reset();
  fnCallAdClient("incentivized video init", [&] { m_client = rt::IncentivizedVideoClient::create(appid); });
  if (!m_client) return;
  // A client that refuses a listener is kept: its ads still play, only that notice goes unheard.
  fnCallAdClient("incentivized video notice registration", [&] {
    m_client->m_adPlayable.add(rt::Handler<bool>(this, &VungleHandler::fnOnAdPlayable));
    m_client->m_adStarted.add(rt::Handler<>(this, &VungleHandler::fnOnAdStarted));
    m_client->m_adFinished.add(rt::Handler<bool>(this, &VungleHandler::fnOnAdFinished));
    m_client->m_adViewed.add(rt::Handler<double, double>(this, &VungleHandler::fnOnAdViewed));
  });
}

void VungleHandler::playIncentivized() { fnPlay(true); }

void VungleHandler::play() { fnPlay(false); }

void VungleHandler::fnPlay(bool bIncentivized) {
  if (!m_client) {
    rt::trace("incentivized video: no client to play with");
    return;
  }
  // Only the flag is set; the rest of the configuration keeps its defaults.
  rt::IncentivizedVideoClient::AdConfig config;
  config.incentivized = bIncentivized;
  fnCallAdClient("incentivized video play", [&] { m_client->playAd(config); });
}

bool VungleHandler::available() {
  // Stays false without a client or when the query fails.
  bool bAvailable = false;
  if (m_client) fnCallAdClient("incentivized video availability", [&] { bAvailable = m_client->isAdAvailable(); });
  return bAvailable;
}

// Keeps m_client, so ads can still be played afterwards, but without the viewed notice they raise
// no reward event until init() registers again.
void VungleHandler::destroy() {
  if (!m_client) return;
  m_client->m_adPlayable.removeAll(*this);
  m_client->m_adStarted.removeAll(*this);
  m_client->m_adFinished.removeAll(*this);
  m_client->m_adViewed.removeAll(*this);
}

void VungleHandler::fnOnAdPlayable(bool bAvailable) { rt::tracef("incentivized video playable: ", bAvailable); }

void VungleHandler::fnOnAdStarted() { rt::trace("incentivized video started"); }

void VungleHandler::fnOnAdFinished(bool bCallToActionClicked) {
  rt::tracef("incentivized video finished, call to action followed: ", bCallToActionClicked);
}

void VungleHandler::fnOnAdViewed(double nWatched, double nLength) {
  // A video of no length (or a figure that is not a number) was not watched to any share.
  if (!(nLength > 0) || !std::isfinite(nLength) || !std::isfinite(nWatched)) return;
  // The limit itself earns nothing: 24 watched of 30 is 0.8 and raises no event, while 25 of 30 is
  // about 0.83 and does.
  if (nWatched / nLength > 0.8) {
    KyBasicEvent event(EVENT_REWARD_COMPLETED);
    dispatchEvent(event);
  }
}
