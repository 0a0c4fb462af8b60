#pragma once
// Debug trace lines: the one place the app writes what went wrong or what it is doing.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// Writes one line to the trace sink (standard error unless replaced).
void trace(std::string_view line);

// Joins the arguments as a stream would and traces the line.
template <class... Args>
void tracef(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  trace(out.str());
}

// Replaces where trace lines go (tests capture them); an empty function restores standard error.
void setTraceSink(std::function<void(std::string_view)> sink);

// True in the debug flavour. A release build never traces request bodies or the member id.
constexpr bool kDebugFlavour = KV_DEBUG_FLAVOUR != 0;

}  // namespace rt
