#include "runtime/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/FreeTypeTextMetrics.h"
#include "runtime/text/TextLayoutCache.h"
#include "runtime/trace/Trace.h"
#include "runtime/tween/Tween.h"

namespace rt {

namespace {

// Cairo takes the fields as xx, yx, xy, yy, x0, y0, so a point goes to x' = a*x + c*y + tx and y'
// = b*x + d*y + ty.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

// A transform Cairo can take: finite and not flattening everything (a node scaled to 0 shows nothing).
bool drawable(const Matrix& m) {
  // A NaN or infinity in a, b, c or d makes det non-finite too, so one test covers all four. A
  // singular matrix would put the context in an error state, after which Cairo ignores further
  // drawing on it.
  const double det = m.a * m.d - m.b * m.c;
  return std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// The colour is 0xRRGGBB with alpha given apart: 0xFF8000 becomes 1, 128/255 and 0. Bits above the
// lowest 24 are ignored.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void setPaint(cairo_t* cr, const Paint& paint, double opacity) {
  if (!paint.gradient) {
    setColor(cr, paint.color, paint.alpha * opacity);
    return;
  }
  const LinearGradient& g = *paint.gradient;
  cairo_pattern_t* p = cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y);
  for (const auto& s : g.stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, ((s.color >> 16) & 0xFF) / 255.0, ((s.color >> 8) & 0xFF) / 255.0,
                                      (s.color & 0xFF) / 255.0, s.alpha * opacity);
  // Cairo ties the gradient to the transform in force here, so its end points are in the same
  // units as the drawing. The context takes its own reference, which is why ours is dropped right
  // after.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Appends to the current path without clearing it, so that a mask can gather several drawings; a
// caller that wants only this one must start a new path first.
void addPath(cairo_t* cr, const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Rect: {
      const Rect& r = c.box;
      // The radius is cut to half the shorter side so that the corner arcs cannot overlap: a 100 x
      // 20 box with radius 15 gets k = 10.
      const double k = std::min({c.cornerRadius, r.width / 2, r.height / 2});
      if (k <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        break;
      }
      constexpr double q = std::numbers::pi / 2;
      cairo_new_sub_path(cr);
      // Angles grow from the x axis towards the y axis, which is clockwise with y pointing down,
      // so the arcs run top right, bottom right, bottom left, top left. cairo_arc joins each to
      // the one before with a straight line, and those lines are the sides.
      cairo_arc(cr, r.right() - k, r.y + k, k, -q, 0);
      cairo_arc(cr, r.right() - k, r.bottom() - k, k, 0, q);
      cairo_arc(cr, r.x + k, r.bottom() - k, k, q, 2 * q);
      cairo_arc(cr, r.x + k, r.y + k, k, 2 * q, 3 * q);
      cairo_close_path(cr);
      break;
    }
    case DrawCommand::Kind::Ellipse: {
      const Rect& r = c.box;
      // A zero side would make the scale below singular and stop the whole paint, not just this
      // drawing.
      if (r.width <= 0 || r.height <= 0) break;
      cairo_matrix_t saved;
      cairo_get_matrix(cr, &saved);
      cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
      cairo_scale(cr, r.width / 2, r.height / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
      cairo_close_path(cr);
      // The path keeps the points already transformed, so the matrix can go back now. It must, or
      // a later stroke would have its line width stretched with the ellipse.
      cairo_set_matrix(cr, &saved);
      break;
    }
    case DrawCommand::Kind::Polygon:
    case DrawCommand::Kind::Polyline:
      for (std::size_t i = 0; i < c.points.size(); ++i) {
        if (i == 0)
          cairo_move_to(cr, c.points[i].x, c.points[i].y);
        else
          cairo_line_to(cr, c.points[i].x, c.points[i].y);
      }
      if (c.kind == DrawCommand::Kind::Polygon && !c.points.empty()) cairo_close_path(cr);
      break;
  }
}

// The area a mask node covers, added to the current path in the space `cr` is in.
void addMaskPath(cairo_t* cr, const Node& node) {
  // Only geometry counts here: a shape adds its filled drawings, strokes left out, and other nodes
  // add their content box. Opacity and visibility are not looked at.
  if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
    for (const DrawCommand& c : shape->commands())
      if (c.fill && c.kind != DrawCommand::Kind::Polyline) addPath(cr, c);
  } else if (auto r = node.contentBounds()) {
    cairo_rectangle(cr, r->x, r->y, r->width, r->height);
  }
  if (const auto* box = dynamic_cast<const Container*>(&node)) {
    for (const auto& child : box->children()) {
      if (!drawable(child->matrix())) continue;
      cairo_matrix_t saved;
      cairo_get_matrix(cr, &saved);
      const cairo_matrix_t m = toCairo(child->matrix());
      cairo_transform(cr, &m);
      addMaskPath(cr, *child);
      cairo_set_matrix(cr, &saved);
    }
  }
}

// Whether the first thing the tree paints is an opaque upright rectangle over the whole w x h surface
// (a backdrop), so that clearing the surface first would be wasted.
bool coversSurface(const Node& root, Matrix m, int w, int h) {
  // Follows the first child that would be painted at each level, with m mapping the current node's
  // units to surface pixels. In doubt the answer is false, which costs only a clear, while a wrong
  // true would leave pixels of the last paint showing.
  const Node* node = &root;
  for (;;) {
    if (!node->visible() || node->alpha() < 1 || node->mask() || !drawable(m)) return false;
    if (const auto* shape = dynamic_cast<const Shape*>(node)) {
      // A turned or skewed rectangle is refused because the box around it is larger than the area
      // it fills.
      if (shape->commands().empty() || m.b != 0 || m.c != 0) return false;
      const DrawCommand& c = shape->commands().front();
      if (c.kind != DrawCommand::Kind::Rect || c.cornerRadius > 0 || !c.fill) return false;
      if (c.fill->gradient) {
        for (const auto& stop : c.fill->gradient->stops)
          if (stop.alpha < 1) return false;
      } else if (c.fill->alpha < 1) {
        return false;
      }
      // For an 800 x 600 surface, a 400 x 300 box at the origin under scale 2 becomes 800 x 600
      // and covers it; shifted right by one pixel, it leaves the first column bare.
      const Rect r = m.apply(c.box);
      return r.x <= 0 && r.y <= 0 && r.right() >= w && r.bottom() >= h;
    }
    const auto* box = dynamic_cast<const Container*>(node);
    if (!box) return false;
    const Node* first = nullptr;
    for (const auto& child : box->children())
      if (child->visible() && !child->isMask()) {
        first = child.get();
        break;
      }
    if (!first) return false;
    m = m * first->matrix();
    node = first;
  }
}

// Where a container's children start being painted: at the last of them that lays an opaque
// backdrop over the whole surface (as a splash does over its screen), since nothing before it can
// show. Only when the painting goes straight onto the surface, not into a group.
std::size_t firstShownChild(cairo_t* cr, const Container& box) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (target != cairo_get_target(cr) || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
  cairo_matrix_t at;
  cairo_get_matrix(cr, &at);
  const Matrix here{at.xx, at.yx, at.xy, at.yy, at.x0, at.y0};
  const int w = cairo_image_surface_get_width(target);
  const int h = cairo_image_surface_get_height(target);
  const auto& children = box.children();
  for (std::size_t i = children.size(); i-- > 1;)
    if (coversSurface(*children[i], here * children[i]->matrix(), w, h)) return i;
  return 0;
}

}  // namespace

Painter::Painter() { FreeTypeTextMetrics::installIfNeeded(); }

Painter::~Painter() {
  for (auto& [bitmap, picture] : pictures_) cairo_surface_destroy(picture.surface);
}

bool Painter::paint(Stage& stage, cairo_surface_t* surface, const Matrix& root) {
  // Texts drawn before a font was registered (or loaded) look different now.
  const std::uint64_t fonts = FontRegistry::instance().generation();
  if (!stage.needsPaint() && fonts == paintedFonts_) return false;
  textsMoved_ = false;  // a paint of a node on its own since the last paint leaves the stage as it is
  cairo_t* cr = cairo_create(surface);
  // Sets the raster budget for this surface, so it comes before drawing: 800 x 600 pixels at two
  // screens allow 960000 pixels of rasters.
  rasters_.beginPaint(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const Matrix m = root * stage.matrix();
  if (!coversSurface(stage, m, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface))) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  if (drawable(m)) {
    const cairo_matrix_t cm = toCairo(m);
    cairo_transform(cr, &cm);
    paintNode(cr, stage);
  }
  // A Cairo error sticks to the context and turns later calls into no-ops, so one look after the
  // walk finds a failure from anywhere in it. It has to happen before the context is destroyed.
  if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS)
    tracef("painter: the paint stopped early: ", cairo_status_to_string(status));
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // A face first opened by this paint (the fonts load when a text first needs them) drew its texts
  // here already.
  paintedFonts_ = FontRegistry::instance().generation();
  rasters_.endPaint();
  // Pictures of bitmaps that are gone go too.
  std::erase_if(pictures_, [](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    cairo_surface_destroy(entry.second.surface);
    return true;
  });
  // Counted before the sweep, so a text drawn in this paint has an age of 1. With 120 paints kept,
  // one last drawn at count 10 goes when the count reaches 131.
  ++paints_;
  std::erase_if(texts_, [this](const auto& entry) {
    return entry.second.owner.expired() || paints_ - entry.second.lastPaint > RasterCache::kKeepPaints;
  });
  // Must come before the request below, which it would otherwise wipe out.
  stage.markPainted();
  // A text last filled from outlines is drawn as glyphs at the next paint, when it has held still.
  if (textsMoved_) stage.markNeedsPaint();
  return true;
}

Painter::Held Painter::held() const {
  Held h{rasters_.rasters(), rasters_.pixels() * 4, pictures_.size(), 0};
  for (const auto& [bitmap, picture] : pictures_)
    h.pictureBytes += static_cast<long long>(cairo_image_surface_get_stride(picture.surface)) *
                      cairo_image_surface_get_height(picture.surface);
  return h;
}

void Painter::paintNode(cairo_t* cr, const Node& node) {
  FreeTypeTextMetrics::installIfNeeded();
  if (!node.visible() || node.alpha() <= 0) return;
  // The node's own matrix is not applied here; paint has already put the stage's on the context.
  // Opacity above 1 is capped.
  paintTree(cr, node, std::min(node.alpha(), 1.0));
}

void Painter::paintChild(cairo_t* cr, const Node& child, double opacity) {
  if (!child.visible() || child.isMask()) return;
  // Opacities multiply down the tree: 0.5 in a parent passing on 0.5 gives 0.25. Inside a group
  // the parent passes 1 instead.
  const double alpha = opacity * child.alpha();
  const Matrix m = child.matrix();
  if (alpha <= 0 || !drawable(m)) return;
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  const cairo_matrix_t cm = toCairo(m);
  cairo_transform(cr, &cm);
  paintTree(cr, child, alpha);
  cairo_set_matrix(cr, &saved);
}

void Painter::paintTree(cairo_t* cr, const Node& node, double opacity) {
  const auto* box = dynamic_cast<const Container*>(&node);
  const auto* shape = dynamic_cast<const Shape*>(&node);
  // The overlapping children of a translucent container must not show through each other: such a
  // container is drawn whole, then laid down at its opacity.
  const bool group = opacity < 1 && box && box->numChildren() > 1;
  const bool masked = node.mask() != nullptr;
  if (group || masked) {
    cairo_save(cr);
    if (masked) clipToMask(cr, node);
    const Rect r = node.getBounds(&node);
    cairo_rectangle(cr, r.x - 1, r.y - 1, r.width + 2, r.height + 2);
    cairo_clip(cr);
  }
  if (group) cairo_push_group(cr);
  const double inner = group ? 1 : opacity;

  if (shape) {
    rasters_.paint(cr, *shape, inner, [shape](cairo_t* target, double alpha) { drawShape(target, *shape, alpha); });
  } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    paintText(cr, *field, inner);
  } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
    paintBitmap(cr, *bitmap, inner);
  }
  if (box) {
    const auto& children = box->children();
    for (std::size_t i = firstShownChild(cr, *box); i < children.size(); ++i) paintChild(cr, *children[i], inner);
  }

  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
  }
  if (group || masked) cairo_restore(cr);
}

void Painter::clipToMask(cairo_t* cr, const Node& node) {
  const Node& mask = *node.mask();
  bool ok = false;
  // Takes mask units to global and then to the node's own units, the space the context is in. With
  // the node at x = 100 and the mask at x = 130, unscaled, the mask lands at x = 30.
  const Matrix toNode = node.globalMatrix().inverted(&ok) * mask.globalMatrix();
  cairo_new_path(cr);
  if (ok && drawable(toNode)) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    const cairo_matrix_t m = toCairo(toNode);
    cairo_transform(cr, &m);
    addMaskPath(cr, mask);
    cairo_set_matrix(cr, &saved);
  }
  cairo_clip(cr);  // an empty mask hides everything
}

void Painter::drawShape(cairo_t* cr, const Shape& shape, double opacity) {
  // Like a container, a translucent shape of several drawings is drawn whole, then laid down.
  if (opacity < 1 && shape.commands().size() > 1) {
    cairo_push_group(cr);
    // Ends after one level, since opacity 1 fails the test above.
    drawShape(cr, shape, 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
    return;
  }
  for (const DrawCommand& c : shape.commands()) {
    cairo_new_path(cr);
    addPath(cr, c);
    if (c.fill && c.kind != DrawCommand::Kind::Polyline) {
      setPaint(cr, *c.fill, opacity);
      if (c.stroke)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (c.stroke && c.stroke->width > 0) {
      setPaint(cr, c.stroke->paint, opacity);
      cairo_set_line_width(cr, c.stroke->width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    // Drops a path that was neither filled nor stroked, or was kept for a stroke of zero width.
    cairo_new_path(cr);
  }
}

bool Painter::inTween(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (Tween::isTweening(static_cast<const void*>(n))) return true;
  return false;
}

bool Painter::textMoves(const TextField& field, const cairo_matrix_t& m) {
  std::weak_ptr<const void> owner = field.weak_from_this();
  if (owner.expired()) return false;
  auto [it, added] = texts_.try_emplace(&field, TextPose{owner, m.xx, m.yx, m.xy, m.yy, paints_});
  TextPose& pose = it->second;
  // A field seen for the first time (perhaps where one that is gone was) holds still, unless it or
  // what holds it is in a tween: a panel that pops up would otherwise be drawn as glyphs at the
  // scale its first frame happened to fall on, and Cairo would keep a sized font for each.
  const bool moved = added || pose.owner.expired()
                         ? inTween(field)
                         : pose.xx != m.xx || pose.yx != m.yx || pose.xy != m.xy || pose.yy != m.yy;
  pose = TextPose{owner, m.xx, m.yx, m.xy, m.yy, paints_};
  return moved;
}

void Painter::paintText(cairo_t* cr, const TextField& field, double opacity) {
  if (field.text().empty()) return;
  const TextFormat& f = field.format();
  const auto layout = TextLayoutCache::instance().get(field.text(), f.font, f.size, f.bold, field.multiline(),
                                                      field.wordWrap() ? field.boxWidth() : 0);
  if (!layout->face() || layout->lines().empty()) return;
  cairo_matrix_t at;
  cairo_get_matrix(cr, &at);
  const bool moves = textMoves(field, at);
  textsMoved_ = textsMoved_ || moves;
  cairo_save(cr);
  // The box cuts off what overflows it; a clip costs a mask, so only a text that overflows gets one.
  if (layout->width() > field.boxWidth() || layout->height() > field.boxHeight()) {
    cairo_rectangle(cr, 0, 0, field.boxWidth(), field.boxHeight());
    cairo_clip(cr);
  }
  if (const double top = field.textTop(layout->height()); top != 0) {
    cairo_translate(cr, 0, top);
    // The outline branch returns to this transform for each line, so it has to include the
    // vertical shift.
    cairo_get_matrix(cr, &at);
  }
  cairo_set_font_face(cr, layout->face()->cairoFace());
  cairo_set_font_size(cr, moves ? kOutlineSize : layout->size());
  cairo_set_font_options(cr, moves ? TextLayout::outlineOptions() : TextLayout::fontOptions());
  setColor(cr, f.color, opacity);
  // At text size 16 this is 4: a glyph at x = 10 is placed at 40 among the size 64 outlines, and
  // the scale of 1/4 below brings it back to 10.
  const double toOutline = kOutlineSize / layout->size();
  std::vector<cairo_glyph_t> outline;
  double baseline = layout->ascent();
  for (const TextLayout::Line& line : layout->lines()) {
    double x = 0;
    // In a box 200 wide, a line of 120 starts at 40 when centred and at 80 when right-aligned.
    if (f.align == TextFormat::Align::Center) x = (field.boxWidth() - line.width) / 2;
    if (f.align == TextFormat::Align::Right) x = field.boxWidth() - line.width;
    if (line.glyphs.empty()) {
      baseline += layout->lineHeight();
      continue;
    }
    if (!moves) {
      cairo_translate(cr, x, baseline);
      cairo_show_glyphs(cr, line.glyphs.data(), static_cast<int>(line.glyphs.size()));
      cairo_translate(cr, -x, -baseline);
    } else {
      // The outlines are taken at the reference size on a plain transform, so that every scale and
      // turn shares one sized font, then laid on the text's own transform and filled.
      outline.assign(line.glyphs.begin(), line.glyphs.end());
      for (cairo_glyph_t& g : outline) g.x *= toOutline;
      cairo_identity_matrix(cr);
      cairo_new_path(cr);
      cairo_glyph_path(cr, outline.data(), static_cast<int>(outline.size()));
      cairo_path_t* path = cairo_copy_path(cr);
      // The path has been copied out, so the one built on the identity transform must go, or it
      // would be filled as well.
      cairo_new_path(cr);
      cairo_set_matrix(cr, &at);
      cairo_translate(cr, x, baseline);
      cairo_scale(cr, 1 / toOutline, 1 / toOutline);
      cairo_append_path(cr, path);
      cairo_path_destroy(path);
      cairo_fill(cr);
      cairo_set_matrix(cr, &at);
    }
    baseline += layout->lineHeight();
  }
  cairo_restore(cr);
}

// The caller owns one reference to the result and must destroy it; a cached picture has another,
// held by the map. Null means Cairo could not create the surface.
cairo_surface_t* Painter::pictureOf(const Bitmap& bitmap) {
  const auto* data = bitmap.pixels().data();
  const int w = bitmap.pixelWidth(), h = bitmap.pixelHeight();
  auto it = pictures_.find(&bitmap);
  if (it != pictures_.end()) {
    const Picture& p = it->second;
    // The version catches changed pixels, and the owner catches a new bitmap at the address of one
    // that is gone.
    if (!p.owner.expired() && p.version == bitmap.pixelsVersion()) return cairo_surface_reference(p.surface);
    cairo_surface_destroy(p.surface);
    pictures_.erase(it);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * stride);
    // Source rows are packed at w * 4 bytes while Cairo's rows follow its stride, so the two
    // offsets are computed apart. Widening y first keeps the products out of int range limits.
    const std::uint8_t* in = data + static_cast<std::ptrdiff_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, in += 4) {
      const std::uint32_t a = in[3];
      // Cairo's ARGB32 wants colours multiplied by alpha, and the 127 rounds to nearest: 200 at
      // alpha 128 gives (25600 + 127) / 255 = 100.
      const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
    }
  }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(surface);
  // Only a bitmap held by a shared_ptr is cached: its expiry tells when the picture can go.
  std::weak_ptr<const void> life = bitmap.weak_from_this();
  if (!life.expired()) pictures_.emplace(&bitmap, Picture{life, bitmap.pixelsVersion(), cairo_surface_reference(surface)});
  return surface;
}

void Painter::paintBitmap(cairo_t* cr, const Bitmap& bitmap, double opacity) {
  if (bitmap.pixelWidth() <= 0 || bitmap.pixelHeight() <= 0) return;
  cairo_surface_t* picture = pictureOf(bitmap);
  if (!picture) return;
  cairo_set_source_surface(cr, picture, 0, 0);
  // The filter belongs to the source pattern that the line above has just made, so it cannot be
  // set earlier.
  cairo_pattern_set_filter(cairo_get_source(cr), bitmap.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, bitmap.pixelWidth(), bitmap.pixelHeight());
  if (opacity >= 1) {
    cairo_fill(cr);
  } else {
    // A fill takes no opacity, so the rectangle becomes a clip and the picture is painted through
    // it; the restore removes that clip again.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
  }
  cairo_surface_destroy(picture);
}

}  // namespace rt
