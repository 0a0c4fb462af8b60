#pragma once
// Debug trace lines: the one place the app writes what went wrong or what it is doing.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// Writes one line to the trace sink. Without a sink the line goes to standard error in the debug
// flavour; a release build writes it there only when asked, by QUIZCUBE_TRACE set to anything but
// "0" (the variable is read at each line, so it may be set at any time). Any thread may write a line;
// lines never interleave.
void trace(std::string_view line);

// Joins the arguments as a stream would and traces the line.
template <class... Args>
void tracef(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  trace(out.str());
}

// Replaces where trace lines go (tests capture them); an empty function restores standard error.
// A sink takes every line in both flavours.
void setTraceSink(std::function<void(std::string_view)> sink);

// True in the debug flavour. A release build never traces request bodies or the member id, also
// when its trace lines are asked for.
constexpr bool kDebugFlavour = KV_DEBUG_FLAVOUR != 0;

// The environment variable that asks a release build for its trace lines on standard error.
inline constexpr const char* kTraceEnv = "QUIZCUBE_TRACE";

}  // namespace rt
