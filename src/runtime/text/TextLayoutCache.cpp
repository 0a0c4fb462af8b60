/*
 * Keeps finished layouts under a key built from all the arguments, and drops them all when the
 * font registry's generation changes or the map is full. Callers share ownership, so a layout they
 * hold outlives the clearing.
 */
#include "runtime/text/TextLayoutCache.h"

#include "runtime/text/FontRegistry.h"

namespace rt {

TextLayoutCache& TextLayoutCache::instance() {
  static TextLayoutCache cache;
  return cache;
}

std::shared_ptr<const TextLayout> TextLayoutCache::get(std::string_view utf8, std::string_view family, double size,
                                                       bool bold, bool multiline, double wrapWidth) {
  FontRegistry& fonts = FontRegistry::instance();
  if (fonts.generation() != generation_) {
    layouts_.clear();
    generation_ = fonts.generation();
  }
  key_.clear();
  const double numbers[] = {size, wrapWidth};
  key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key_.push_back(static_cast<char>((bold ? 1 : 0) | (multiline ? 2 : 0)));
  key_.append(family);
  // The zero byte marks where the family ends, so family "A" with text "Bc" and family "AB" with
  // text "c" get different keys. The numbers before it have a fixed length and need no separator.
  key_.push_back('\0');
  key_.append(utf8);
  if (auto it = layouts_.find(key_); it != layouts_.end()) return it->second;

  auto layout = std::make_shared<const TextLayout>(TextLayout::make(utf8, family, size, bold, multiline, wrapWidth));
  if (fonts.generation() != generation_) {
    // Laying out loaded the built-in faces: what is cached was made before them.
    layouts_.clear();
    generation_ = fonts.generation();
  }
  if (layouts_.size() >= kCapacity) layouts_.clear();
  layouts_.emplace(key_, layout);
  return layout;
}

}  // namespace rt
