#pragma once
// Base of the two handlers that fetch one tournament type's data from the game server into a cache
// keyed by type. It keeps one callback slot (the routine of the latest request) and the type of the
// latest request. Each reply is filed under the type of its own request and then runs the routine in
// the slot, whatever its code. A failed request, or one answered by a body that is no JSON object
// (an HTML page, a redirect), waits for the player's OK (TournamentReconnect) and
// its retry asks again for the latest type. A routine whose owner is gone is not run, but the reply
// still fills its cache.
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
  // Files a code-200 reply under the type; false when it lacks what the record needs.
  virtual bool fnFile(int nMode, const nlohmann::json& reply) = 0;
  // How trace lines name the request.
  virtual const char* fnName() const = 0;

 private:
  void fnSend();
  void fnReply(int nMode, const std::string& body);

  rt::Handler<> m_callback;
  int m_nMode = 0;
  std::string m_strTypeWord;
};
