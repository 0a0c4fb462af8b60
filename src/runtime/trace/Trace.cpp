/*
 * Sends each line to the installed sink, or else to standard error when the build or the
 * environment allows it.
 */
#include "runtime/trace/Trace.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace rt {
namespace {
// A function-local static is built on first use, so static initialisers elsewhere can already
// trace.
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}

bool consoleAsked() {
  const char* v = std::getenv(kTraceEnv);
  return v && *v && std::strcmp(v, "0") != 0;
}
}  // namespace

void trace(std::string_view line) {
  if (auto& s = sink()) {
    s(line);
    return;
  }
  if (kDebugFlavour || consoleAsked()) std::cerr << line << '\n';
}

void setTraceSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace rt
