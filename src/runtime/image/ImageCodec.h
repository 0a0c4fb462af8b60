#pragma once
// Turns PNG and JPEG files into pictures and pictures into PNG or JPEG files. Damaged input, an
// unknown format or a picture too large to hold gives an error text, never a crash.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/image/Picture.h"

namespace rt {

class ImageCodec {
 public:
  ImageCodec() = delete;

  struct Decoded {
    std::optional<Picture> picture;
    std::string error;  // why there is no picture
  };
  // Decodes PNG or JPEG bytes, told apart by their signature.
  static Decoded decode(std::string_view bytes);

  // The file bytes, or none (traced) when the picture is empty, malformed or cannot be encoded.
  static std::optional<std::string> encodePng(const Picture& picture);
  // JPEG has no transparency: the picture is laid over white first. Quality 1 to 100.
  static std::optional<std::string> encodeJpeg(const Picture& picture, int quality);

  // A side longer than this is refused, so a small file cannot claim a huge picture.
  static constexpr int kMaxSide = 4096;
};

}  // namespace rt
