/*
 * Applies changes to a display node and works out its place, bounds and hits. Transforms are
 * rebuilt from the fields up the parent chain on each call, so there is no cached matrix to keep
 * in step. Bounds and hit tests pass through the virtual addBounds and hitsLocal, which here cover
 * just the node's own content.
 */
#include "runtime/display/Node.h"

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace rt {

Node::~Node() {
  // The mask is shared and may outlive this node, so its raw back pointer must be cleared.
  if (mask_) mask_->maskOf_ = nullptr;
}

void Node::invalidate() const {
  if (stage_) stage_->markNeedsPaint();
}

EventDispatcher* Node::eventParent() const { return parent_; }

void Node::setX(double v) { change(x_, v); }
void Node::setY(double v) { change(y_, v); }
void Node::setScaleX(double v) { change(scaleX_, v); }
void Node::setScaleY(double v) { change(scaleY_, v); }
void Node::setRotation(double degrees) { change(rotation_, degrees); }

void Node::setAlpha(double v) { change(alpha_, v < 0 ? 0.0 : v > 1 ? 1.0 : v); }

void Node::setVisible(bool v) { change(visible_, v); }

void Node::setMask(std::shared_ptr<Node> mask) {
  if (mask == mask_) return;
  if (mask_) {
    mask_->maskOf_ = nullptr;
    mask_->invalidate();
  }
  // The by-value parameter keeps the mask alive while its former holder drops its reference.
  if (mask) {
    // A node masks one node at a time.
    if (mask->maskOf_) mask->maskOf_->mask_.reset();
    mask->maskOf_ = this;
    mask->invalidate();
  }
  mask_ = std::move(mask);
  invalidate();
}

Matrix Node::globalMatrix() const {
  Matrix m = matrix();
  // Each parent goes on the left, so the node's own transform acts first and the root's last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

Point Node::localToGlobal(Point local) const { return globalMatrix().apply(local); }

Point Node::globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }

void Node::addBounds(const Matrix& toSpace, std::optional<Rect>& acc) const {
  if (auto c = contentBounds()) {
    const Rect r = toSpace.apply(*c);
    acc = acc ? acc->united(r) : r;
  }
}

Rect Node::getBounds(const Node* space) const {
  Matrix toSpace;
  // The path runs up to the root and down into `space`, so both nodes need the same root.
  if (space && space != this) toSpace = space->globalMatrix().inverted() * globalMatrix();
  std::optional<Rect> acc;
  addBounds(toSpace, acc);
  return acc.value_or(Rect{toSpace.tx, toSpace.ty, 0, 0});
}

double Node::width() const {
  std::optional<Rect> acc;
  addBounds(matrix(), acc);
  return acc ? acc->width : 0;
}

double Node::height() const {
  std::optional<Rect> acc;
  addBounds(matrix(), acc);
  return acc ? acc->height : 0;
}

bool Node::hitsLocal(Point local) const { return hitContent(local); }

bool Node::hitTestPoint(Point global) const {
  // The mask is tested in root coordinates, through its own transform and any mask it has itself.
  if (mask_ && !mask_->hitTestPoint(global)) return false;
  bool ok = false;
  const Point local = globalMatrix().inverted(&ok).apply(global);
  return ok && hitsLocal(local);
}

}  // namespace rt
