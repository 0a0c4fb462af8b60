/*
 * Turns promotion answers and picture bytes into scripted routes on its own StandInServer and
 * reads the recorded requests back. Scripting the same route again replaces the earlier answer,
 * and a picture id that was not served gets a 404.
 */
#include "support/StandInPromotion.h"

#include <nlohmann/json.hpp>

std::string StandInPromotion::host() const { return "127.0.0.1:" + std::to_string(server_.port()); }

std::string StandInPromotion::promote(std::string_view promoteId, std::string_view icons, int version) {
  const nlohmann::json body = {{"result", 1}, {"promote_id", promoteId}, {"icons", icons}, {"version", version}};
  answer(StandInReply{200, body.dump()});
  return body.dump();
}

void StandInPromotion::answer(StandInReply reply) { server_.script("POST", "/ad/", std::move(reply)); }

void StandInPromotion::serveFull(std::string_view id, std::string bytes) {
  server_.script("GET", "/images/full/" + std::string(id) + ".jpg", StandInReply{200, std::move(bytes), "image/jpeg"});
}

void StandInPromotion::serveIcon(std::string_view id, std::string bytes) {
  server_.script("GET", "/images/icon/" + std::string(id) + ".png", StandInReply{200, std::move(bytes), "image/png"});
}

std::vector<std::string> StandInPromotion::pictureRequests() const {
  std::vector<std::string> paths;
  // Matches only paths that start with this prefix, so the POST to "/ad/" is left out.
  for (const auto& r : server_.requests())
    if (r.path.rfind("/images/", 0) == 0) paths.push_back(r.path);
  return paths;
}
