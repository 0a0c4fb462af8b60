#pragma once
// Turns the host's pointer input (touch or mouse, at stage pixel positions) into PointerEvents on
// the node under the pointer: top-most first through visible nodes, honouring mouseEnabled,
// mouseChildren and masks. Over and out follow the target under the pointer; a click needs the
// press and the release on the same target. Where no node takes the pointer the stage is the target.
#include <memory>

#include "runtime/display/Point.h"

namespace rt {

class Node;
class Stage;

class PointerRouter {
 public:
  explicit PointerRouter(std::shared_ptr<Stage> stage);

  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  // The pointer left the drawing area: "mouseOut" on the node it was over.
  void pointerLeave();

  // The node a pointer at the stage position would reach (the stage when no other node takes it).
  std::shared_ptr<Node> targetAt(Point stagePoint) const;

 private:
  // The target at the point, after the over and out notices of moving there.
  std::shared_ptr<Node> arrive(Point p);
  void hover(const std::shared_ptr<Node>& target, Point p);
  static void send(Node& target, const char* type, Point p);

  std::weak_ptr<Stage> stage_;
  std::weak_ptr<Node> over_;
  std::weak_ptr<Node> pressed_;
  Point last_;
};

}  // namespace rt
