// Fuzzes the decoding of pictures from the promotion service or the data folder: arbitrary bytes
// must never crash, and a picture decoded must hold exactly its width x height pixels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto decoded = rt::ImageCodec::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (decoded.picture) {
    const auto& p = *decoded.picture;
    if (p.width <= 0 || p.height <= 0 || p.width > rt::ImageCodec::kMaxSide || p.height > rt::ImageCodec::kMaxSide ||
        p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4)
      __builtin_trap();
  } else if (decoded.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
