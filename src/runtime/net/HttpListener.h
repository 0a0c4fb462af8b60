#pragma once
// What a request reports back. Each request ends exactly once, by onComplete, onIOError or
// onTimeout; onStatus, when the server answered with a status line, comes just before the ending.
// Any of them may be empty.
#include <functional>
#include <string>

namespace rt {

struct HttpListener {
  std::function<void(int status)> onStatus;
  std::function<void(const std::string& body)> onComplete;
  std::function<void(const std::string& reason)> onIOError;
  std::function<void()> onTimeout;
};

}  // namespace rt
