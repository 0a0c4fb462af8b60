#pragma once
// Text fields measured with the real fonts, by the same layouts the painter draws.
#include "runtime/display/TextMetrics.h"

namespace rt {

class FreeTypeTextMetrics : public TextMetrics {
 public:
  Size measure(std::string_view utf8, const TextFormat& format, bool multiline, double wrapWidth) const override;

  // Makes these metrics the process's text measuring unless they are already.
  static void installIfNeeded();
};

}  // namespace rt
