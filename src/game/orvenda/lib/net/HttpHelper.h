#pragma once
// GET and POST to the game server, with JSON bodies. Each request ends once, after the call has
// returned, by completion, I/O error or time-out (3000 ms after the hand-over), and reports through
// whichever of its callbacks are given; a status is reported when its line has come, always before
// the ending. Replies are passed on as text, statuses are not judged.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/event/Handler.h"

class HttpHelper {
 public:
  HttpHelper() = delete;

  using IOErrorCallback = rt::Handler<>;
  using StatusCallback = rt::Handler<int>;
  using TimeOutCallback = rt::Handler<>;
  using CompleteCallback = rt::Handler<const std::string&>;

  // Fetches `url` immediately followed by `params`, joined as they are: a segment built from data
  // (a member id, a type word, a tournament id) must come encoded, by rt::Url::encodeSegment.
  static void get(const std::string& url, const std::string& params = "", IOErrorCallback ioErrCB = {},
                  StatusCallback statusCB = {}, TimeOutCallback timeoutCB = {}, CompleteCallback completeCB = {});
  // Sends the JSON text of `json` (an empty body when there is none) with "Content-type: application/json".
  static void post(const std::string& url, const std::optional<nlohmann::json>& json = std::nullopt,
                   IOErrorCallback fnIOError = {}, StatusCallback fnStatus = {}, TimeOutCallback fnTimeOut = {},
                   CompleteCallback fnComplete = {});

  static constexpr double TIME_OUT_MS = 3000;
};
