#pragma once
// A pointer (touch or mouse) event at a stage position; it bubbles from its target to the stage.
#include <string>

#include "runtime/display/Node.h"
#include "runtime/event/Event.h"

namespace rt {

class PointerEvent : public Event {
 public:
  static constexpr const char* kMouseDown = "mouseDown";
  static constexpr const char* kMouseUp = "mouseUp";
  static constexpr const char* kMouseOver = "mouseOver";
  static constexpr const char* kMouseOut = "mouseOut";
  static constexpr const char* kMouseMove = "mouseMove";
  static constexpr const char* kClick = "click";

  PointerEvent(std::string type, Point stagePoint) : Event(std::move(type), true), stage_(stagePoint) {}

  double stageX() const { return stage_.x; }
  double stageY() const { return stage_.y; }
  // The position in the space of the target, or of any node.
  Point local() const {
    const auto* node = dynamic_cast<const Node*>(target());
    return node ? node->globalToLocal(stage_) : stage_;
  }
  Point localIn(const Node& node) const { return node.globalToLocal(stage_); }
  double localX() const { return local().x; }
  double localY() const { return local().y; }

 private:
  Point stage_;
};

}  // namespace rt
