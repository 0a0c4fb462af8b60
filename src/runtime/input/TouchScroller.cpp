#include "runtime/input/TouchScroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/display/DrawCommand.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

namespace {
constexpr double kMaxStepMs = 100;      // a late frame moves the content no further than this
constexpr double kEdgeBrake = 0.5;      // share of the speed kept per frame past an edge
constexpr double kRestSpeed = 0.01;     // units per ms under which a throw stops
constexpr double kRestOvershoot = 0.5;  // units past an edge under which the spring snaps home
}  // namespace

TouchScroller::TouchScroller(std::shared_ptr<Container> viewport, std::shared_ptr<Node> content, double width, double height)
    : viewport_(std::move(viewport)), content_(std::move(content)), width_(width), height_(height) {
  mask_ = std::make_shared<Shape>(std::vector{DrawCommand::rect({0, 0, width_, height_}).filled({0xFFFFFF})});
  viewport_->addChild(mask_);
  content_->setMask(mask_);
  x_.pos = content_->x();
  y_.pos = content_->y();
  viewport_->addEventListener(PointerEvent::kMouseDown, Handler<Event&>(this, &TouchScroller::onDown));
}

TouchScroller::~TouchScroller() {
  if (pressed_) endPress();
  Scheduler::instance().cancel(frame_);
}

void TouchScroller::measure() {
  const Rect b = content_->getBounds(content_.get());
  x_.min = std::min(0.0, width_ - (b.x + b.width) * content_->scaleX());
  y_.min = std::min(0.0, height_ - (b.y + b.height) * content_->scaleY());
}

void TouchScroller::onDown(Event& e) {
  Stage* stage = viewport_->stage();
  if (pressed_ || !stage) return;
  Scheduler::instance().cancel(frame_);
  frame_ = 0;
  x_.velocity = y_.velocity = 0;
  pressed_ = true;
  dragging_ = false;
  pressAt_ = static_cast<PointerEvent&>(e).localIn(*viewport_);
  startPos_ = {x_.pos, y_.pos};
  samples_ = {{Scheduler::instance().now(), pressAt_}};
  measure();
  // The finger is followed wherever it goes until it lifts.
  stage_ = stage->shared();
  stage->addEventListener(PointerEvent::kMouseMove, Handler<Event&>(this, &TouchScroller::onMove));
  stage->addEventListener(PointerEvent::kMouseUp, Handler<Event&>(this, &TouchScroller::onUp));
}

void TouchScroller::onMove(Event& e) {
  const Point p = static_cast<PointerEvent&>(e).localIn(*viewport_);
  const double now = Scheduler::instance().now();
  samples_.push_back({now, p});
  while (samples_.size() > 2 && now - samples_.front().t > kVelocityWindowMs) samples_.erase(samples_.begin());
  if (!dragging_) {
    const double dx = horizontal_ ? p.x - pressAt_.x : 0;
    const double dy = vertical_ ? p.y - pressAt_.y : 0;
    if (std::hypot(dx, dy) < kDragStart) return;
    // From here the press is a drag: the pointer's target becomes the viewport, so the child
    // pressed first gets no click when the finger lifts.
    dragging_ = true;
    childrenWere_ = viewport_->mouseChildren();
    viewport_->setMouseChildren(false);
    pressAt_ = p;
    startPos_ = {x_.pos, y_.pos};
  }
  follow(p);
}

double TouchScroller::pulled(double pos, double min) const {
  if (pos > 0) return pos * kResistance;
  if (pos < min) return min + (pos - min) * kResistance;
  return pos;
}

void TouchScroller::follow(Point p) {
  if (horizontal_) x_.pos = pulled(startPos_.x + (p.x - pressAt_.x), x_.min);
  if (vertical_) y_.pos = pulled(startPos_.y + (p.y - pressAt_.y), y_.min);
  apply();
}

void TouchScroller::onUp(Event& e) {
  const Point p = static_cast<PointerEvent&>(e).localIn(*viewport_);
  const double now = Scheduler::instance().now();
  const bool dragged = dragging_;
  if (dragged) {
    follow(p);
    // The speed over the last moments of the drag; a finger held still before lifting throws nothing.
    const Sample* first = nullptr;
    for (const Sample& s : samples_) {
      if (now - s.t <= kVelocityWindowMs) {
        first = &s;
        break;
      }
    }
    const double dt = first ? now - first->t : 0;
    if (dt > 0) {
      if (horizontal_) x_.velocity = (p.x - first->p.x) / dt;
      if (vertical_) y_.velocity = (p.y - first->p.y) / dt;
    }
  }
  endPress();
  const bool out = x_.pos > 0 || x_.pos < x_.min || y_.pos > 0 || y_.pos < y_.min;
  if (dragged && (x_.velocity != 0 || y_.velocity != 0 || out))
    frame_ = Scheduler::instance().onFrame(*this, [this](double dtMs) { step(dtMs); });
}

void TouchScroller::endPress() {
  if (auto stage = stage_.lock()) {
    stage->removeEventListener(PointerEvent::kMouseMove, Handler<Event&>(this, &TouchScroller::onMove));
    stage->removeEventListener(PointerEvent::kMouseUp, Handler<Event&>(this, &TouchScroller::onUp));
  }
  stage_.reset();
  if (dragging_) viewport_->setMouseChildren(childrenWere_);
  pressed_ = dragging_ = false;
  samples_.clear();
}

// One axis on its own for dtMs: thrown content slows down; past an edge it is braked hard and
// pulled back. Returns whether it still moves.
bool TouchScroller::settle(Axis& a, double dtMs) {
  const double frames = dtMs / Scheduler::kFrameMs;
  if (a.pos > 0 || a.pos < a.min) {
    const double edge = a.pos > 0 ? 0 : a.min;
    a.velocity *= std::pow(kEdgeBrake, frames);
    a.pos += a.velocity * dtMs;
    const double over = (a.pos - edge) * std::pow(1 - kSpring, frames);
    a.pos = edge + over;
    if (std::fabs(over) < kRestOvershoot && std::fabs(a.velocity) < kRestSpeed) {
      a.pos = edge;
      a.velocity = 0;
      return false;
    }
    return true;
  }
  a.velocity *= std::pow(kFriction, frames);
  a.pos += a.velocity * dtMs;
  if (std::fabs(a.velocity) >= kRestSpeed) return true;
  a.velocity = 0;
  return a.pos > 0 || a.pos < a.min;
}

void TouchScroller::step(double dtMs) {
  dtMs = std::clamp(dtMs, 0.0, kMaxStepMs);
  bool moving = false;
  if (horizontal_) moving = settle(x_, dtMs) || moving;
  if (vertical_) moving = settle(y_, dtMs) || moving;
  apply();
  if (!moving) {
    Scheduler::instance().cancel(frame_);
    frame_ = 0;
  }
}

void TouchScroller::apply() {
  if (horizontal_) content_->setX(x_.pos);
  if (vertical_) content_->setY(y_.pos);
}

}  // namespace rt
