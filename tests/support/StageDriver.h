#pragma once
// Drives a headless host the way a player would and reads back what is shown: finds nodes by name
// path, taps them (only where a tap would really reach them), taps at design coordinates, moves the
// clock and lists the texts on show.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Node.h"
#include "runtime/display/Point.h"
#include "runtime/headless/HeadlessHost.h"

class StageDriver {
 public:
  explicit StageDriver(rt::HeadlessHost& host) : host_(host) {}

  // A path of names separated by "/": each name is looked for among the descendants of the node found
  // for the one before (nearest first, shown nodes before hidden ones), the first from the stage.
  std::shared_ptr<rt::Node> find(std::string_view path) const;
  static std::shared_ptr<rt::Node> find(const rt::Node& from, std::string_view path);

  // Taps the node at a point where a pointer reaches it (the node, a descendant or, on the node's own
  // drawing, an ancestor takes the tap). False, tapping nothing, when the node is missing, not shown
  // or covered everywhere.
  bool tap(std::string_view path);
  bool tap(const rt::Node& node);
  // The stage point where a tap reaches the node (its centre when that will do), or none.
  std::optional<rt::Point> tapPoint(const rt::Node& node) const;
  // Taps at design coordinates of a root scaled by `scale` whose screens are shifted by `offsetX`
  // design units and which stands `offsetY` design units down: stage pixel
  // ((x + offsetX) * scale, (y + offsetY) * scale).
  void tapDesign(double x, double y, double scale = 1, double offsetX = 0, double offsetY = 0);

  void advance(double ms) { host_.advance(ms); }

  // The texts of the text fields on show, bottom to top; empty texts are left out.
  std::vector<std::string> textsShown() const;
  // Whether the node is on the stage and it and every ancestor are visible, opaque at all and not
  // flattened to scale 0.
  static bool isShown(const rt::Node& node);

 private:
  rt::HeadlessHost& host_;
};
