/*
 * Paints a stage or one node into an in-memory ARGB32 Cairo image and reads the result back. Both
 * of() overloads hand their new surface to a Snapshot, its sole owner: a move leaves null behind,
 * and the destructor frees what remains. The readers accept that null as an empty picture, and
 * writePng() reports it as a failure.
 */
#include "runtime/render/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/trace/Trace.h"

namespace rt {

Snapshot Snapshot::of(Stage& stage) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(stage.stageWidth(), 0),
                                                        std::max(stage.stageHeight(), 0));
  const bool needed = stage.needsPaint();
  stage.markNeedsPaint();
  Painter().paint(stage, surface);
  // A paint that was already due stays due, so taking a picture does not use up the screen's own
  // repaint.
  if (needed) stage.markNeedsPaint();
  return Snapshot(surface);
}

Snapshot Snapshot::of(const Node& node, double scale) {
  const Rect r = node.getBounds(&node);
  const int w = std::max(0, static_cast<int>(std::ceil(r.width * scale)));
  const int h = std::max(0, static_cast<int>(std::ceil(r.height * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  // The scale is already set, so this shift is in node units: bounds starting at x = -10 with
  // scale 2 put the node's origin at pixel 20.
  cairo_translate(cr, -r.x, -r.y);
  Painter().paintNode(cr, node);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return Snapshot(surface, -r.x * scale, -r.y * scale);
}

Snapshot::~Snapshot() {
  if (surface_) cairo_surface_destroy(surface_);
}

Snapshot::Snapshot(Snapshot&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), originX_(other.originX_), originY_(other.originY_) {}

Snapshot& Snapshot::operator=(Snapshot&& other) noexcept {
  if (this != &other) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
    originX_ = other.originX_;
    originY_ = other.originY_;
  }
  return *this;
}

int Snapshot::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }

int Snapshot::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

Snapshot::Rgba Snapshot::pixel(int x, int y) const {
  // A moved-from snapshot measures 0 by 0, so this also keeps its null surface from being read.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const std::uint32_t p =
      *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_) + x * 4);
  const std::uint32_t a = p >> 24;
  // Undoes Cairo's premultiplied alpha, rounding to nearest: c = 64 at a = 128 gives (16320 + 64)
  // / 128 = 128.
  const auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
  return {straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF), static_cast<std::uint8_t>(a)};
}

bool Snapshot::writePng(const std::string& path) const {
  const cairo_status_t status =
      surface_ ? cairo_surface_write_to_png(surface_, path.c_str()) : CAIRO_STATUS_NULL_POINTER;
  if (status == CAIRO_STATUS_SUCCESS) return true;
  tracef("snapshot: cannot write ", path, ": ", cairo_status_to_string(status));
  return false;
}

}  // namespace rt
