#pragma once
// A loopback stand-in for the promotion service: it answers POST "/ad/" with a promotion (or with
// whatever failure a test scripts) and serves the pictures under "/images/full/" and
// "/images/icon/" that the test hands it. It records every request.
#include <string>
#include <string_view>
#include <vector>

#include "support/StandInServer.h"

class StandInPromotion {
 public:
  // "127.0.0.1:<port>": what the cross-promotion view takes as the service's host.
  std::string host() const;

  // Answers the promotion request with result 1, the promoted app, the strip's ids and the version;
  // gives the reply's text.
  std::string promote(std::string_view promoteId, std::string_view icons, int version);
  // Answers the promotion request with this reply instead (a 500, a late answer, text that is not
  // JSON, another result, a dropped connection).
  void answer(StandInReply reply);
  // Serves the bytes as the large picture or the icon of the id.
  void serveFull(std::string_view id, std::string bytes);
  void serveIcon(std::string_view id, std::string bytes);

  std::vector<StandInRequest> requests() const { return server_.requests(); }
  // The paths of the picture requests received so far, in order.
  std::vector<std::string> pictureRequests() const;
  StandInServer& server() { return server_; }

 private:
  StandInServer server_;
};
