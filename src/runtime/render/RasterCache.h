#pragma once
// Keeps what a shape draws as a raster at its device transform, and lays that raster down
// again while neither the drawing nor the transform (less whole-pixel moves) has changed.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/DrawCommand.h"

namespace rt {

class Shape;

class RasterCache {
 public:
  using Draw = std::function<void(cairo_t*, double opacity)>;

  RasterCache() = default;
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Lays down the shape at `opacity` on `cr`'s transform: from its raster while the shape's drawings
  // and transform are the ones the raster was made of. `draw` makes the raster of a shape seen for the
  // first time or after it has held still for a paint; a large shape that is cheap to draw, one that
  // keeps changing, is too large or is not held by a shared_ptr is drawn by `draw` straight onto `cr`.
  void paint(cairo_t* cr, const Shape& shape, double opacity, const Draw& draw);

  // Starts a paint of a surface of width x height pixels: the rasters together stay within
  // kBudgetScreens of its area, and shapes beyond that are drawn each time.
  void beginPaint(int width, int height);
  // Ends a paint: rasters of nodes that are gone or were not painted for a while are dropped.
  void endPaint();
  // Drops the rasters the last paint did not lay down, for when nothing paints for a while: what a
  // closed panel or an ended effect left would otherwise be kept for as long as the screen rests.
  void dropUnshown();

  // What the cache holds: its rasters and their pixels (4 bytes each).
  std::size_t rasters() const;
  long long pixels() const { return pixels_; }

  static constexpr std::size_t kCheapCommands = 4;  // a shape of no more may be cheap to draw
  static constexpr double kCheapFromScreens = 1.0 / 32;  // a cheap shape this large keeps no raster
  static constexpr long long kMaxPixels = 1 << 22;     // a larger shape is drawn each time
  static constexpr double kBudgetScreens = 2;       // all rasters together, in surfaces' areas
  static constexpr std::uint64_t kKeepPaints = 120;    // an unused raster goes after this many paints

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    std::vector<DrawCommand> commands;
    double xx = 0, yx = 0, xy = 0, yy = 0, fx = 0, fy = 0;  // the transform less its whole-pixel shift
    int left = 0, top = 0;                                  // the raster's corner at that shift
    cairo_surface_t* surface = nullptr;  // none while the shape keeps changing
    bool opaque = false;
    std::uint64_t lastPaint = 0;
  };
  // Whether the shape fills about as fast as its raster would be laid down, so that keeping a large
  // one would cost its pixels' memory for nothing: a few rectangles and ellipses, each filled with
  // one colour and not outlined (the backdrop of a whole screen, a panel's shadow).
  static bool cheapToDraw(const std::vector<DrawCommand>& commands, double opacity);
  void drop(Entry& entry);
  // Drops the entries of shapes that are gone or were last painted more than `paints` paints ago.
  void dropOlderThan(std::uint64_t paints);

  std::unordered_map<const Shape*, Entry> entries_;
  std::uint64_t paints_ = 0;
  long long pixels_ = 0;
  long long budget_ = kMaxPixels * 4;  // until a paint names its surface
  double surfaceArea_ = kMaxPixels;     // pixels of the surface painted on
};

}  // namespace rt
