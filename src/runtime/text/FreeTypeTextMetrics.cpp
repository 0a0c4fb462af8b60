/*
 * Answers size queries from the shared layout cache, so measuring a text leaves its layout ready
 * for the next request with the same arguments.
 */
#include "runtime/text/FreeTypeTextMetrics.h"

#include <memory>

#include "runtime/text/TextLayoutCache.h"

namespace rt {

TextMetrics::Size FreeTypeTextMetrics::measure(std::string_view utf8, const TextFormat& format, bool multiline,
                                               double wrapWidth) const {
  const auto layout = TextLayoutCache::instance().get(utf8, format.font, format.size, format.bold, multiline, wrapWidth);
  return Size{layout->width(), layout->height(), static_cast<int>(layout->lines().size())};
}

void FreeTypeTextMetrics::installIfNeeded() {
  // The test is on the installed object's type, so repeated calls keep the first instance.
  if (!dynamic_cast<const FreeTypeTextMetrics*>(&TextMetrics::current()))
    TextMetrics::install(std::make_shared<const FreeTypeTextMetrics>());
}

}  // namespace rt
