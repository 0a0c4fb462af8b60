#pragma once
// Measures text for text fields (text width, height, line count). One service serves the process:
// the font engine installs its own; until then a plain approximation answers (headless tests).
#include <memory>
#include <string_view>

#include "runtime/display/TextFormat.h"

namespace rt {

class TextMetrics {
 public:
  struct Size {
    double width = 0;   // the widest line
    double height = 0;  // all lines
    int lines = 0;
  };

  virtual ~TextMetrics() = default;
  // Lays the UTF-8 text out as a field would: with `multiline` its line breaks start new lines
  // (otherwise they read as spaces); a wrapWidth above 0 breaks lines to fit it.
  virtual Size measure(std::string_view utf8, const TextFormat& format, bool multiline, double wrapWidth) const = 0;

  static const TextMetrics& current();
  // Makes `metrics` the service; none puts the approximation back.
  static void install(std::shared_ptr<const TextMetrics> metrics);
};

}  // namespace rt
