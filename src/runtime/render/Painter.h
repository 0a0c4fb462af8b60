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

  // For a screen at rest: drops the rasters of shapes the last paint did not show.
  void dropUnshown() { rasters_.dropUnshown(); }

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
  void paintText(cairo_t* cr, const TextField& field, double opacity);
  // Whether the field is drawn at another scale or turn than at its last paint (in a tween); notes
  // the one it is drawn at now.
  bool textMoves(const TextField& field, const cairo_matrix_t& m);
  // Whether the node or one of its ancestors is in a tween.
  static bool inTween(const Node& node);
  void paintBitmap(cairo_t* cr, const Bitmap& bitmap, double opacity);
  static void clipToMask(cairo_t* cr, const Node& node);
  // The bitmap's pixels as a Cairo picture (a new reference, or none), converted once per change.
  cairo_surface_t* pictureOf(const Bitmap& bitmap);

  // A text's scale and turn at its last paint. A text drawn at a new scale each paint would make Cairo
  // keep a sized font and its glyphs for every scale: while it moves it is filled from its outlines
  // at one reference size instead, and drawn as glyphs at its own size once it holds still.
  struct TextPose {
    std::weak_ptr<const void> owner;
    double xx = 0, yx = 0, xy = 0, yy = 0;
    std::uint64_t lastPaint = 0;
  };
  static constexpr double kOutlineSize = 64;  // the font size of the outlines of moving texts

  std::unordered_map<const Bitmap*, Picture> pictures_;
  std::unordered_map<const TextField*, TextPose> texts_;
  std::uint64_t paints_ = 0;
  bool textsMoved_ = false;  // a text was filled from outlines in this paint
  RasterCache rasters_;
  std::uint64_t paintedFonts_ = 0;  // the font registry's generation at the last paint
};

}  // namespace rt
