/*
 * Keeps size and pixels in step: the buffer holds exactly width x height x 4 bytes, or the picture
 * is 0 x 0.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/trace/Trace.h"

namespace rt {

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba) { setPixels(width, height, std::move(rgba)); }

void Bitmap::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Negative sizes are tested first, as the casts would turn them into huge counts.
  if (width < 0 || height < 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    tracef("Bitmap: ", rgba.size(), " bytes do not make a ", width, "x", height, " RGBA picture");
    width = height = 0;
    rgba.clear();
  }
  width_ = width;
  height_ = height;
  rgba_ = std::move(rgba);
  // Raised for a rejected picture too, because that also replaces the old pixels with none.
  ++version_;
  invalidate();
}

void Bitmap::setSmoothing(bool v) { change(smoothing_, v); }

std::optional<Rect> Bitmap::contentBounds() const {
  if (width_ == 0 || height_ == 0) return std::nullopt;
  return Rect{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

bool Bitmap::hitContent(Point p) const {
  auto r = contentBounds();
  return r && r->contains(p);
}

}  // namespace rt
