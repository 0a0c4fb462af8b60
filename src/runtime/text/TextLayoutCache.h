#pragma once
// Layouts of recently set texts, shared by measuring and painting so a text is laid out once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/text/TextLayout.h"

namespace rt {

class TextLayoutCache {
 public:
  static TextLayoutCache& instance();

  // The layout of TextLayout::make with these arguments; made again after the fonts change.
  std::shared_ptr<const TextLayout> get(std::string_view utf8, std::string_view family, double size, bool bold,
                                        bool multiline, double wrapWidth);

  std::size_t size() const { return layouts_.size(); }

  static constexpr std::size_t kCapacity = 2048;  // texts kept before the cache starts again

 private:
  std::unordered_map<std::string, std::shared_ptr<const TextLayout>> layouts_;
  std::uint64_t generation_ = 0;
  std::string key_;
};

}  // namespace rt
