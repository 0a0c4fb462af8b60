#pragma once
// Text measured without fonts: each character a fixed share of the size (Chinese characters a full
// em), lines 1.2 em high, broken between words and around Chinese characters.
#include "runtime/display/TextMetrics.h"

namespace rt {

class ApproxTextMetrics : public TextMetrics {
 public:
  Size measure(std::string_view utf8, const TextFormat& format, bool multiline, double wrapWidth) const override;

  static constexpr double kNarrowEm = 0.55;  // a Latin character or digit, in em
  static constexpr double kBoldNarrowEm = 0.6;
  static constexpr double kLineEm = 1.2;
};

}  // namespace rt
