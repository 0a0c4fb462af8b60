#include "runtime/trace/Trace.h"

#include <iostream>

namespace rt {
namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void trace(std::string_view line) {
  if (auto& s = sink()) {
    s(line);
    return;
  }
  std::cerr << line << '\n';
}

void setTraceSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace rt
