#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Shape.h"

namespace rt {

RasterCache::~RasterCache() {
  for (auto& [shape, entry] : entries_) drop(entry);
}

void RasterCache::drop(Entry& entry) {
  if (!entry.surface) return;
  pixels_ -= static_cast<long long>(cairo_image_surface_get_width(entry.surface)) *
             cairo_image_surface_get_height(entry.surface);
  cairo_surface_destroy(entry.surface);
  entry.surface = nullptr;
}

bool RasterCache::cheapToDraw(const std::vector<DrawCommand>& commands, double opacity) {
  // Several drawings laid down translucent are drawn whole first, which costs a layer each time.
  if (commands.size() > kCheapCommands || (opacity < 1 && commands.size() > 1)) return false;
  return std::all_of(commands.begin(), commands.end(), [](const DrawCommand& c) {
    return (c.kind == DrawCommand::Kind::Rect || c.kind == DrawCommand::Kind::Ellipse) && c.fill && !c.fill->gradient &&
           !c.stroke;
  });
}

void RasterCache::paint(cairo_t* cr, const Shape& shape, double opacity, const Draw& draw) {
  const auto bounds = shape.contentBounds();
  if (!bounds) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Plain upright rectangles of one colour each fill as fast as a raster would be copied.
  const auto& commands = shape.commands();
  const bool plain = m.yx == 0 && m.xy == 0 && std::all_of(commands.begin(), commands.end(), [](const DrawCommand& c) {
                       return c.kind == DrawCommand::Kind::Rect && c.cornerRadius <= 0 && !c.stroke && c.fill &&
                              !c.fill->gradient;
                     });
  if (plain) {
    draw(cr, opacity);
    return;
  }
  const double ix = std::floor(m.x0), iy = std::floor(m.y0);
  const double fx = m.x0 - ix, fy = m.y0 - iy;

  // A raster holds only the part of the shape that can show: its box at the transform (less the
  // whole-pixel shift), cut to the clip, which lies within the surface.
  double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  cairo_identity_matrix(cr);
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  cairo_set_matrix(cr, &m);
  const Rect box = Matrix{m.xx, m.yx, m.xy, m.yy, fx, fy}.apply(*bounds);
  const int left = static_cast<int>(std::floor(std::max(box.x, cx0 - ix)));
  const int top = static_cast<int>(std::floor(std::max(box.y, cy0 - iy)));
  const int w = static_cast<int>(std::ceil(std::min(box.right(), cx1 - ix))) - left;
  const int h = static_cast<int>(std::ceil(std::min(box.bottom(), cy1 - iy))) - top;
  if (w <= 0 || h <= 0) return;  // nothing of it shows
  // A large shape that is cheap to draw is drawn each time; a small one is laid down faster from
  // its raster, which costs little memory.
  if (cheapToDraw(commands, opacity) && static_cast<double>(w) * h >= kCheapFromScreens * surfaceArea_) {
    draw(cr, opacity);
    return;
  }

  std::weak_ptr<const void> owner = shape.weak_from_this();
  if (owner.expired()) {
    draw(cr, opacity);
    return;
  }
  auto it = entries_.find(&shape);
  if (it != entries_.end()) {
    Entry& e = it->second;
    const bool same = !e.owner.expired() && e.xx == m.xx && e.yx == m.yx && e.xy == m.xy && e.yy == m.yy &&
                      e.fx == fx && e.fy == fy && e.commands == commands;
    // A raster made while part of the shape was cut off serves only while that part stays off.
    const bool covers = !e.surface || (left >= e.left && top >= e.top &&
                                       left + w <= e.left + cairo_image_surface_get_width(e.surface) &&
                                       top + h <= e.top + cairo_image_surface_get_height(e.surface));
    if (!same || !covers) {
      // A shape that changed since its last paint is drawn straight while it keeps changing (in a
      // tween, under a finger); once it holds still for a paint it gets a raster again.
      drop(e);
      e = Entry{owner, commands, m.xx, m.yx, m.xy, m.yy, fx, fy};
      e.lastPaint = paints_;
      draw(cr, opacity);
      return;
    }
  }
  if (it == entries_.end() || !it->second.surface) {
    const long long area = static_cast<long long>(w) * h;
    if (area > kMaxPixels || pixels_ + area > budget_) {
      if (it != entries_.end()) it->second.lastPaint = paints_;
      draw(cr, opacity);
      return;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* raster = cairo_create(surface);
    const cairo_matrix_t rm{m.xx, m.yx, m.xy, m.yy, fx - left, fy - top};
    cairo_set_matrix(raster, &rm);
    draw(raster, 1);
    cairo_destroy(raster);
    cairo_surface_flush(surface);
    // An opaque raster is copied rather than blended.
    bool opaque = true;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h && opaque; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x)
        if ((row[x] >> 24) != 0xFF) {
          opaque = false;
          break;
        }
    }
    pixels_ += area;
    it = entries_.insert_or_assign(&shape, Entry{owner, commands, m.xx, m.yx, m.xy, m.yy, fx, fy, left, top, surface, opaque, 0})
             .first;
  }

  Entry& e = it->second;
  e.lastPaint = paints_;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const double x = ix + e.left, y = iy + e.top;
  cairo_set_source_surface(cr, e.surface, x, y);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, cairo_image_surface_get_width(e.surface), cairo_image_surface_get_height(e.surface));
  if (opacity >= 1) {
    if (e.opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill(cr);
  } else {
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, opacity);
  }
  cairo_restore(cr);
}

std::size_t RasterCache::rasters() const {
  std::size_t n = 0;
  for (const auto& [shape, entry] : entries_) n += entry.surface ? 1 : 0;
  return n;
}

void RasterCache::beginPaint(int width, int height) {
  surfaceArea_ = static_cast<double>(width) * height;
  budget_ = std::llround(kBudgetScreens * width * height);
}

void RasterCache::endPaint() {
  ++paints_;
  dropOlderThan(kKeepPaints);
}

void RasterCache::dropUnshown() { dropOlderThan(1); }

void RasterCache::dropOlderThan(std::uint64_t paints) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (!e.owner.expired() && paints_ - e.lastPaint <= paints) {
      ++it;
      continue;
    }
    drop(e);
    it = entries_.erase(it);
  }
}

}  // namespace rt
