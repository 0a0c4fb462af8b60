#pragma once
// Calls into an outside ad client: an error the client throws is traced with what was being done
// and goes no further, so a failing ad never takes the game down.
#include <exception>
#include <utility>

#include "runtime/trace/Trace.h"

// Runs fn(); false when it threw.
template <class Fn>
bool fnCallAdClient(const char* strWhat, Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception& e) {
    rt::tracef(strWhat, " failed: ", e.what());
  } catch (...) {
    rt::tracef(strWhat, " failed");
  }
  return false;
}
