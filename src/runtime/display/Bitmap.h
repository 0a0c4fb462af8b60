#pragma once
// A node showing a picture of RGBA pixels (straight alpha, rows top-down), one unit per pixel.
// Like a Shape it is never a pointer target itself.
#include <cstdint>
#include <vector>

#include "runtime/display/Node.h"

namespace rt {

class Bitmap : public Node {
 public:
  Bitmap() = default;
  // A picture of width x height; pixels of the wrong size are traced and leave it empty.
  Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return rgba_; }
  void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // Changes with every setPixels, so a painter knows when a picture it made of them is out of date.
  std::uint64_t pixelsVersion() const { return version_; }
  // Drawn with filtering when scaled.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);

  std::optional<Rect> contentBounds() const override;
  bool hitContent(Point local) const override;
  bool interactive() const override { return false; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t version_ = 0;
  bool smoothing_ = false;
};

}  // namespace rt
