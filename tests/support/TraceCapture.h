#pragma once
// Test helper: collects the trace lines written while it lives, then restores the usual sink.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace/Trace.h"

class TraceCapture {
 public:
  TraceCapture() {
    rt::setTraceSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~TraceCapture() { rt::setTraceSink({}); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  // Whether some line contains the text.
  bool has(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  std::vector<std::string> lines;
};
