#include "handler/TournamentCacheHandler.h"

#include <utility>

#include "Enum/EnumTournamentType.h"
#include "handler/TournamentReconnect.h"
#include "lib/ServerReply.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "runtime/trace/Trace.h"

void TournamentCacheHandler::fnRequest(int nMode, rt::Handler<> callFn) {
  m_callback = std::move(callFn);
  if (EnumTournamentType::fnIsType(nMode)) {
    m_nMode = nMode;
    m_strTypeWord = EnumTournamentType::fnTypeWord(nMode);
  } else {
    rt::tracef(fnName(), " asked for type ", nMode, ": the latest type ", m_nMode, " is asked for");
  }
  fnSend();
}

void TournamentCacheHandler::fnSend() {
  // Copied for the reply, since a later fnRequest may change m_nMode first: an answer to 101 is
  // filed under 101 even when 102 has been asked for meanwhile.
  const int nMode = m_nMode;
  HttpHelper::get(fnUrl(), fnParams(m_strTypeWord), {this, &TournamentCacheHandler::fnTimeOut}, {},
                  {this, &TournamentCacheHandler::fnTimeOut},
                  {this, "reply", [this, nMode](const std::string& body) { fnReply(nMode, body); }});
}

void TournamentCacheHandler::fnReply(int nMode, const std::string& body) {
  const auto reply = ServerReply::fnParse(body);
  // An HTML page, a redirect or a cut body comes from something between the game and its server.
  const Filing filing = reply ? fnFile(nMode, *reply) : Filing::Bad;
  if (filing == Filing::Bad) {
    // A reply the screen can do nothing with waits for the player's OK as a failed connection does.
    rt::tracef(fnName(), reply ? " reply is of no use" : " reply is no JSON object", ": the request waits for a retry");
    fnTimeOut();
    return;
  }
  if (filing == Filing::Refused) rt::tracef(fnName(), " reply is refused or lacks a field the record needs: nothing filed");
  m_callback();
}

void TournamentCacheHandler::fnTimeOut() {
  TournamentReconnect::fnWaitForRetry({this, &TournamentCacheHandler::fnReconectServer});
}

void TournamentCacheHandler::fnReconectServer(rt::Event&) {
  TournamentReconnect::fnRetryStarts({this, &TournamentCacheHandler::fnReconectServer});
  fnSend();
}
