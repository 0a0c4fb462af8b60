#include "runtime/trace/Trace.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>

namespace rt {
namespace {
// A function-local static is built on first use, so static initialisers elsewhere can already
// trace.
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}

// Lines may come from other threads than the app's (the sound library reports from the thread that
// opens the device): one line at a time reaches the sink.
std::mutex& lineMutex() {
  static std::mutex m;
  return m;
}

bool consoleAsked() {
  const char* v = std::getenv(kTraceEnv);
  return v && *v && std::strcmp(v, "0") != 0;
}
}  // namespace

void trace(std::string_view line) {
  const std::lock_guard<std::mutex> lock(lineMutex());
  if (auto& s = sink()) {
    s(line);
    return;
  }
  if (kDebugFlavour || consoleAsked()) std::cerr << line << '\n';
}

void setTraceSink(std::function<void(std::string_view)> s) {
  const std::lock_guard<std::mutex> lock(lineMutex());
  sink() = std::move(s);
}

}  // namespace rt
