#pragma once
// Paints the display tree with Cairo at device pixels, anti-aliased: shapes, texts, pictures and
// clips' current frames, with each node's transform, opacity, visibility and mask.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/Matrix.h"
#include "runtime/render/RasterCache.h"

namespace rt {

class Bitmap;
class Node;
class Shape;
class Stage;
class TextField;

class Painter {
 public:
  // Text fields measure with the fonts they are drawn with from here on.
  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // When the stage needs paint (or the fonts changed since the last paint): clears the surface,
  // paints the stage through `root` (stage units to the surface's pixels, e.g. the screen fitting),
  // marks the stage painted and gives true. Otherwise returns false at once.
  bool paint(Stage& stage, cairo_surface_t* surface, const Matrix& root = {});

  // Paints a node and its subtree in the node's own space (its own position, scale and rotation left
  // out, its opacity kept) on `cr`'s current transform. A node that is not visible paints nothing.
  void paintNode(cairo_t* cr, const Node& node);

  // The pixels the painter keeps between paints: the shapes' rasters and the bitmaps' pictures.
  struct Held {
    std::size_t rasters = 0;
    long long rasterBytes = 0;
    std::size_t pictures = 0;
    long long pictureBytes = 0;
  };
  Held held() const;

 private:
  struct Picture {
    std::weak_ptr<const void> owner;
    std::uint64_t version = 0;
    cairo_surface_t* surface = nullptr;
  };

  void paintTree(cairo_t* cr, const Node& node, double opacity);
  void paintChild(cairo_t* cr, const Node& child, double opacity);
  static void drawShape(cairo_t* cr, const Shape& shape, double opacity);
  static void paintText(cairo_t* cr, const TextField& field, double opacity);
  void paintBitmap(cairo_t* cr, const Bitmap& bitmap, double opacity);
  static void clipToMask(cairo_t* cr, const Node& node);
  // The bitmap's pixels as a Cairo picture (a new reference, or none), converted once per change.
  cairo_surface_t* pictureOf(const Bitmap& bitmap);

  std::unordered_map<const Bitmap*, Picture> pictures_;
  RasterCache rasters_;
  std::uint64_t paintedFonts_ = 0;  // the font registry's generation at the last paint
};

}  // namespace rt
