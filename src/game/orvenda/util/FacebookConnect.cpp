/*
 * Starts the login client, passes a successful log-in on as an event and traces a failed one.
 * init() stores the client that login() and isLoggedIn() use later, and the client's answers come
 * back through the two handlers it registers.
 */
#include "orvenda/util/FacebookConnect.h"

#include <utility>

#include "event/KyBasicEvent.h"
#include "orvenda/util/AdClientCall.h"
#include "runtime/trace/Trace.h"

FacebookConnect& FacebookConnect::instance() {
  // Made with new and never deleted, so the handlers registered on the client do not lose their
  // owner during static destruction.
  static FacebookConnect* connect = new FacebookConnect(Token{});
  return *connect;
}

FacebookConnect::FacebookConnect(Token) {}

void FacebookConnect::init(const std::string& strAppId) {
  // The handlers come off the previous client while m_client still points to it; if the same
  // client came back, a second init() would otherwise register them twice.
  fnStopListening();
  m_client = rt::SocialLoginClient::current();
  bool bSupported = false;
  // bSupported is set only inside the call, so a failed query ends init() here, before any handler
  // is registered.
  if (!fnCallAdClient("social login support test", [&] { bSupported = m_client->isSupported(); })) return;
  if (!bSupported) {
    rt::trace("social login: the login client does not support this device");
    return;
  }
  fnCallAdClient("social login set-up", [&] {
    m_client->setAppId(strAppId);
    m_client->m_loggedIn.add(rt::Handler<std::string>(this, &FacebookConnect::fnOnLoggedIn));
    m_client->m_loginFailed.add(rt::Handler<std::string>(this, &FacebookConnect::fnOnLoginFailed));
  });
}

void FacebookConnect::login() {
  if (!m_client) {
    rt::trace("social login: the login client was never started");
    return;
  }
  fnCallAdClient("social login", [&] { m_client->logIn(); });
}

bool FacebookConnect::isLoggedIn() {
  // This false is also the answer when the query fails before it assigns a value.
  bool bLoggedIn = false;
  if (m_client) fnCallAdClient("social login state", [&] { bLoggedIn = m_client->isLoggedIn(); });
  return bLoggedIn;
}

// The user's id goes to the listeners only, never to the trace.
void FacebookConnect::fnOnLoggedIn(std::string strUserId) {
  rt::trace("social login: logged in");
  KyBasicEvent event(EVENT_LOGIN_SUCCESS);
  event.m_eventArgs = std::move(strUserId);
  dispatchEvent(event);
}

void FacebookConnect::fnOnLoginFailed(std::string strReason) { rt::tracef("social login: not logged in (", strReason, ")"); }

// Removes by owner, so no copies of the handlers need to be kept; before the first init() there is
// nothing to remove.
void FacebookConnect::fnStopListening() {
  if (!m_client) return;
  m_client->m_loggedIn.removeAll(*this);
  m_client->m_loginFailed.removeAll(*this);
}
