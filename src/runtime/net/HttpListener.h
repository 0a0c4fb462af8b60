#pragma once
// What a request reports back. Each request ends exactly once, by onComplete, onIOError or
// onTimeout; onStatus comes once, when the server's status line has come, and always before the
// ending (a reply that stalls after its headers reports its status, then times out). onComplete
// carries the status too (0 when there was none), so no caller needs to keep it. Any may be empty.
#include <functional>
#include <string>

namespace rt {

struct HttpListener {
  std::function<void(int status)> onStatus;
  std::function<void(int status, const std::string& body)> onComplete;
  std::function<void(const std::string& reason)> onIOError;
  std::function<void()> onTimeout;
};

}  // namespace rt
