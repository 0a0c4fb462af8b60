#pragma once
// Base of the two handlers that fetch one tournament type's data from the game server into a cache
// keyed by type. It keeps one callback slot (the routine of the latest request) and the type of the
// latest request. Each reply is filed under the type of its own request and then runs the routine in
// the slot; so does a reply the handler refuses (it files nothing). A failed request, or one
// answered by a bad reply (a body that is no JSON object, such as an HTML page or a redirect, or one
// the handler finds of no use), waits for the player's OK (TournamentReconnect) and its retry asks
// again for the latest type. A routine whose owner is gone is not run, but the reply still fills
// its cache.
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class TournamentCacheHandler : public rt::Owner {
 public:
  // Failure routine of the requests: an I/O error or no answer within 3000 ms.
  void fnTimeOut();
  // Retry routine, run by "QX_RECONNECT_EVENT".
  void fnReconectServer(rt::Event& event);

 protected:
  TournamentCacheHandler() = default;
  ~TournamentCacheHandler() override = default;

  // Fills the slot, takes the type word of nMode (another number keeps the latest type) and sends.
  void fnRequest(int nMode, rt::Handler<> callFn);

  // The endpoint's address, and what follows it for the type word (kept apart so that a release
  // build's trace of the address carries no member id).
  virtual std::string fnUrl() const = 0;
  virtual std::string fnParams(const std::string& typeWord) const = 0;
  // What a reply (a JSON object, of any code) comes to.
  enum class Filing {
    Filed,    // its record is filed under the type; the callback runs
    Refused,  // nothing is filed; the callback runs
    Bad,      // nothing is filed; the request waits for a retry as a failed one does
  };
  virtual Filing fnFile(int nMode, const nlohmann::json& reply) = 0;
  // How trace lines name the request.
  virtual const char* fnName() const = 0;

 private:
  void fnSend();
  void fnReply(int nMode, const std::string& body);

  rt::Handler<> m_callback;
  int m_nMode = 0;
  std::string m_strTypeWord;
};
