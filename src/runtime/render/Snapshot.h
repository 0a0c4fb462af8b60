#pragma once
// A painted picture of the stage or of one node, for tests and reviews: its pixels and a PNG file.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace rt {

class Node;
class Stage;

class Snapshot {
 public:
  struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;  // straight (not premultiplied) alpha
    bool operator==(const Rgba&) const = default;
  };

  // The stage as the screen shows it, at its size in pixels (painted whether or not it needs paint).
  static Snapshot of(Stage& stage);
  // A node and its subtree in its own space, framed by its bounds, at `scale` pixels per unit.
  static Snapshot of(const Node& node, double scale = 1);

  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  Snapshot(Snapshot&& other) noexcept;
  Snapshot& operator=(Snapshot&& other) noexcept;

  int width() const;
  int height() const;
  // The pixel at (x, y); transparent outside the picture.
  Rgba pixel(int x, int y) const;
  // Writes the picture as a PNG file; false, traced, when it cannot.
  bool writePng(const std::string& path) const;
  // Where the node's own origin lies in the picture (a node snapshot is framed by its bounds).
  double originX() const { return originX_; }
  double originY() const { return originY_; }

 private:
  explicit Snapshot(cairo_surface_t* surface, double originX = 0, double originY = 0)
      : surface_(surface), originX_(originX), originY_(originY) {}

  cairo_surface_t* surface_;
  double originX_, originY_;
};

}  // namespace rt
