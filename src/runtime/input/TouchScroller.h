#pragma once
// Scrolls a content node inside a viewport container under the finger, the way a phone's list does:
// a press that moves further than kDragStart drags the content along the enabled axes (a drag is
// never a tap: the child pressed gets no click), the release throws it on with its speed, slowing
// down, and content pulled or thrown past an edge gives way with resistance and springs back.
// The content is clipped to the viewport's rectangle. Nothing runs while the content is at rest.
#include <memory>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Point.h"
#include "runtime/display/Shape.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"

namespace rt {

class TouchScroller : public Owner {
 public:
  // `content` is a child of `viewport`, which shows width x height of it from (0, 0). The content
  // starts at its resting place, its position along a disabled axis is left alone.
  TouchScroller(std::shared_ptr<Container> viewport, std::shared_ptr<Node> content, double width, double height);
  ~TouchScroller() override;
  TouchScroller(const TouchScroller&) = delete;
  TouchScroller& operator=(const TouchScroller&) = delete;

  void setHorizontal(bool on) { horizontal_ = on; }
  void setVertical(bool on) { vertical_ = on; }
  // Whether the content is moving on its own (thrown or springing back).
  bool moving() const { return frame_ != 0; }

  static constexpr double kDragStart = 12;    // units the finger moves before a press is a drag
  static constexpr double kFriction = 0.95;   // share of the speed kept per 60 Hz frame
  static constexpr double kSpring = 0.18;     // share of the overshoot taken back per frame
  static constexpr double kResistance = 0.5;  // share of the finger's move past an edge that shows
  static constexpr double kVelocityWindowMs = 100;

 private:
  struct Sample {
    double t;
    Point p;
  };
  struct Axis {
    double pos = 0;       // content position on the axis
    double velocity = 0;  // units per ms
    double min = 0;       // resting range: min .. 0
  };

  void onDown(Event& e);
  void onMove(Event& e);
  void onUp(Event& e);
  void follow(Point p);
  void endPress();
  void step(double dtMs);
  void apply();
  void measure();
  static bool settle(Axis& axis, double dtMs);
  double pulled(double pos, double min) const;

  std::shared_ptr<Container> viewport_;
  std::shared_ptr<Node> content_;
  std::shared_ptr<Shape> mask_;
  std::weak_ptr<Node> stage_;  // listened to during a press
  double width_, height_;
  bool horizontal_ = true, vertical_ = true;
  bool pressed_ = false, dragging_ = false, childrenWere_ = true;
  Point pressAt_, startPos_;
  std::vector<Sample> samples_;
  Axis x_, y_;
  TaskId frame_ = 0;
};

}  // namespace rt
