/*
 * Steps a container through numbered child lists. A move to another frame goes through show(),
 * which makes the frame if needed, sets the current number and lets replace() swap the children.
 * Nodes in both lists stay in place and so get no stage notices. While playing, the scheduler
 * calls tick() through a callback owned by ticker_.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <utility>

#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {

Clip::~Clip() {
  // The callback captures a bare `this`, so it must not outlive the clip.
  if (playing_) Scheduler::instance().cancelAll(ticker_);
}

int Clip::addFrame(Frame children) {
  frames_.push_back(std::move(children));
  const int number = static_cast<int>(frames_.size());
  if (current_ == 0) show(1);
  return number;
}

void Clip::addFrames(int count, FrameMaker make) {
  if (count <= 0) return;
  maker_ = std::move(make);
  // The new slots stay empty until shown. The maker gets clip-wide numbers: after two addFrame
  // calls, the first frame here is 3.
  frames_.resize(frames_.size() + static_cast<std::size_t>(count));
  if (current_ == 0) show(1);
}

const Clip::Frame& Clip::frameAt(int frame) {
  // No range check: callers pass 1 to the number of frames.
  auto& slot = frames_[static_cast<std::size_t>(frame - 1)];
  if (!slot) slot = maker_ ? maker_(frame) : Frame{};
  return *slot;
}

void Clip::setFrame(int frame, Frame children) {
  if (frame < 1 || frame > static_cast<int>(frames_.size())) {
    tracef("Clip: there is no frame ", frame, " of ", frames_.size(), " to set");
    return;
  }
  auto& slot = frames_[static_cast<std::size_t>(frame - 1)];
  Frame old = slot ? std::move(*slot) : Frame{};
  // Filling an empty slot also means the maker is not asked for this frame.
  slot = std::move(children);
  if (frame == current_) replace(old, *slot);
}

int Clip::clamped(int frame) const {
  const int last = totalFrames();
  if (frame >= 1 && frame <= last) return frame;
  tracef("Clip: frame ", frame, " is outside 1..", last, "; showing the nearest");
  return std::clamp(frame, 1, last);
}

void Clip::gotoAndStop(int frame) {
  stop();
  show(clamped(frame));
}

void Clip::gotoAndPlay(int frame) {
  show(clamped(frame));
  play();
}

void Clip::play() {
  if (playing_) return;
  playing_ = true;
  Scheduler::instance().onFrame(ticker_, [this](double) { tick(); });
}

void Clip::stop() {
  if (!playing_) return;
  playing_ = false;
  Scheduler::instance().cancelAll(ticker_);
}

void Clip::tick() {
  // Of 5 frames, 3 leads to 4 and 5 wraps to 1. With one frame nothing changes, but the event is
  // still raised.
  show(currentFrame() % totalFrames() + 1);
  Event e(kEnterFrame);
  dispatchEvent(e);
}

void Clip::show(int frame) {
  if (frames_.empty() || frame == current_) return;
  // Copied, so the old list stays whole if listeners change the frames during the swap.
  const Frame old = current_ == 0 ? Frame{} : frameAt(current_);
  const Frame& next = frameAt(frame);
  // Set before the swap, so stage listeners already read the new frame number.
  current_ = frame;
  replace(old, next);
}

void Clip::replace(const Frame& old, Frame next) {
  // `next` is a copy: a stage notice may rebuild the frames.
  for (const auto& n : old) {
    if (n && n->parent() == this && std::find(next.begin(), next.end(), n) == next.end()) removeChild(*n);
  }
  for (const auto& n : next) {
    // Code may have placed a frame's node elsewhere, or taken it out while it was shown: it stays so.
    if (!n || n->parent() || std::find(old.begin(), old.end(), n) != old.end()) continue;
    insert(n, numChildren());
  }
  // The frame's children at the bottom in their order, then what code added.
  std::vector<std::shared_ptr<Node>> order;
  for (const auto& n : next)
    if (n && n->parent() == this && std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  for (const auto& c : children())
    if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  // Only the order changes here, so no stage notices are raised.
  reorder(std::move(order));
}

}  // namespace rt
