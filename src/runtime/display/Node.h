#pragma once
// A node of the display tree: position, scale, rotation, opacity, visibility and pointer flags, held
// in a std::shared_ptr by its parent. Every change that shows marks the stage as needing paint.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rect.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {

class Container;
class Stage;

class Node : public EventDispatcher {
 public:
  // Raised on a node and each of its descendants (not bubbling) when it enters the shown tree, and
  // when it leaves it.
  static constexpr const char* kAddedToStage = "addedToStage";
  static constexpr const char* kRemovedFromStage = "removedFromStage";

  Node() = default;
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  void setX(double v);
  double y() const { return y_; }
  void setY(double v);
  double scaleX() const { return scaleX_; }
  void setScaleX(double v);
  double scaleY() const { return scaleY_; }
  void setScaleY(double v);
  double rotation() const { return rotation_; }  // degrees, clockwise
  void setRotation(double degrees);
  double alpha() const { return alpha_; }  // 0 to 1
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Pointer input: a node with mouseEnabled false is never a target (input passes to what is below).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // A hand cursor where the platform shows a pointer.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  // Clips this node, when painted and hit, to what the mask node covers. The mask is a node of the
  // tree too (usually a Shape added next to this one); it is itself neither painted nor hit.
  const std::shared_ptr<Node>& mask() const { return mask_; }
  void setMask(std::shared_ptr<Node> mask);
  bool isMask() const { return maskOf_ != nullptr; }

  Container* parent() const { return parent_; }
  // The stage when this node is in the shown tree, else none.
  Stage* stage() const { return stage_; }
  // This node as held by its owner (empty if it is not held by a shared_ptr).
  std::shared_ptr<Node> shared() { return std::static_pointer_cast<Node>(weak_from_this().lock()); }

  // From this node's space to its parent's, and to the space of its root (the stage when shown).
  Matrix matrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
  Matrix globalMatrix() const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  // What this node and its descendants cover, in the space of `space` (this node's own space when
  // null). An empty node gives a zero rectangle at its origin.
  Rect getBounds(const Node* space = nullptr) const;
  // The size in the parent's space.
  double width() const;
  double height() const;
  // Whether a point in root coordinates lies on what this node or a visible descendant paints.
  bool hitTestPoint(Point global) const;

  // For the painter, the pointer router and node kinds: what the node itself draws in its own space
  // (children excluded), whether a point in its space is on it, and whether the node can be a pointer
  // target (a Shape or Bitmap is not; a hit on one goes to its container).
  virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
  virtual bool hitContent(Point) const { return false; }
  virtual bool interactive() const { return true; }

 protected:
  // Marks the stage as needing paint when this node is shown.
  void invalidate() const;
  // Sets a field that shows; marks the paint only when the value changes.
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    invalidate();
  }
  EventDispatcher* eventParent() const override;
  // Adds what this node covers, seen through `toSpace`, to `acc`; containers add their children.
  virtual void addBounds(const Matrix& toSpace, std::optional<Rect>& acc) const;
  // Whether a point in this node's space hits its content or a visible descendant.
  virtual bool hitsLocal(Point local) const;

 private:
  friend class Container;
  friend class Stage;
  friend class StageLink;

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  std::shared_ptr<Node> mask_;
  Node* maskOf_ = nullptr;  // the node this one masks
  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  unsigned stageEntry_ = 0;    // counts entries into the shown tree, so each gets one notice
  unsigned noticedEntry_ = 0;  // the entry whose "addedToStage" was raised: only it gets a removal
};

}  // namespace rt
