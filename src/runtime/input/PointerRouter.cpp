/*
 * Each host call finds the node under the point by a recursive walk of the display tree, brings
 * the over and out state up to date, and only then sends its own event. The walk's middle answer,
 * content that cannot take the pointer itself, is for the enclosing container to claim or pass on.
 * Between calls nodes are held weakly, so one freed meanwhile is simply forgotten.
 */
#include "runtime/input/PointerRouter.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

namespace {

// What a point reaches inside one subtree.
struct Hit {
  enum Kind { None, Content, Target } kind = None;  // Content: a non-interactive node was hit
  Node* target = nullptr;
};

// Both points are the same spot: parentPoint is converted into each node's own space on the way
// down, while stagePoint stays as it is for the mask tests.
Hit hitIn(Node& node, Point parentPoint, Point stagePoint) {
  if (!node.visible() || node.isMask()) return {};
  if (node.mask() && !node.mask()->hitTestPoint(stagePoint)) return {};
  bool ok = false;
  const Point p = node.matrix().inverted(&ok).apply(parentPoint);
  // A matrix without an inverse, such as a scale of 0, leaves nothing to hit.
  if (!ok) return {};
  auto* container = dynamic_cast<Container*>(&node);
  if (!container) {
    if (!node.hitContent(p)) return {};
    if (!node.interactive()) return {Hit::Content, nullptr};
    return node.mouseEnabled() ? Hit{Hit::Target, &node} : Hit{};
  }
  const auto& children = container->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Hit h = hitIn(**it, p, stagePoint);
    if (h.kind == Hit::None) continue;
    // The container stands in for whatever child was hit. If it is switched off too, the answer is
    // None and the caller's loop goes on to the siblings below.
    if (!container->mouseChildren()) return container->mouseEnabled() ? Hit{Hit::Target, container} : Hit{};
    if (h.kind == Hit::Target) return h;
    // A drawing of this container: the container takes it, or (switched off) lets it pass below.
    if (container->mouseEnabled()) return {Hit::Target, container};
  }
  if (node.hitContent(p)) return node.mouseEnabled() ? Hit{Hit::Target, &node} : Hit{};
  return {};
}

}  // namespace

PointerRouter::PointerRouter(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

std::shared_ptr<Node> PointerRouter::targetAt(Point p) const {
  auto stage = stage_.lock();
  if (!stage) return nullptr;
  const Hit h = hitIn(*stage, p, p);
  return h.target ? h.target->shared() : stage;
}

void PointerRouter::send(Node& target, const char* type, Point p) {
  PointerEvent e(type, p);
  target.dispatchEvent(e);
}

void PointerRouter::hover(const std::shared_ptr<Node>& target, Point p) {
  last_ = p;
  auto old = over_.lock();
  if (old == target) return;
  // Stored before the events go out, so a listener that calls back into the router finds the new
  // target.
  over_ = target;
  if (old && old->stage()) send(*old, PointerEvent::kMouseOut, p);
  if (target) send(*target, PointerEvent::kMouseOver, p);
}

std::shared_ptr<Node> PointerRouter::arrive(Point p) {
  auto target = targetAt(p);
  if (target) hover(target, p);
  return target;
}

void PointerRouter::pointerDown(double x, double y) {
  const Point p{x, y};
  auto target = arrive(p);
  if (!target) return;
  pressed_ = target;
  if (auto stage = stage_.lock()) {
    auto field = std::dynamic_pointer_cast<TextField>(target);
    stage->setFocus(field && field->type() == TextField::Type::Input ? field : nullptr);
  }
  send(*target, PointerEvent::kMouseDown, p);
}

void PointerRouter::pointerMove(double x, double y) {
  const Point p{x, y};
  auto target = arrive(p);
  if (!target) return;
  send(*target, PointerEvent::kMouseMove, p);
}

void PointerRouter::pointerUp(double x, double y) {
  const Point p{x, y};
  auto target = arrive(p);
  if (!target) return;
  auto pressed = pressed_.lock();
  pressed_.reset();
  send(*target, PointerEvent::kMouseUp, p);
  // A mouseUp listener may have taken the target off the stage; then there is no click.
  if (pressed == target && target->stage()) send(*target, PointerEvent::kClick, p);
}

void PointerRouter::pointerLeave() {
  auto old = over_.lock();
  over_.reset();
  if (old && old->stage()) send(*old, PointerEvent::kMouseOut, last_);
}

}  // namespace rt
