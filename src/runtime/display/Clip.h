#pragma once
// A container with numbered frames (from 1), each a list of children. Showing a frame puts its
// children in (bottom first) under any children added by code, which stay across frames; a node
// listed in consecutive frames is one instance that stays (out, once code has taken it out). A clip
// with no frames is a plain container showing frame 1 of 1. Clips start stopped; playing advances one frame per frame tick of
// the scheduler, looping, and raises "enterFrame" on the clip after each step.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"

namespace rt {

class Clip : public Container {
 public:
  static constexpr const char* kEnterFrame = "enterFrame";

  using Frame = std::vector<std::shared_ptr<Node>>;
  // Gives the children of a frame, by its number.
  using FrameMaker = std::function<Frame(int frame)>;

  Clip() = default;
  ~Clip() override;

  // Building (the clip library): appends a frame and gives its number. The first frame added shows.
  int addFrame(Frame children = {});
  // Building a clip of many frames: appends `count` frames whose children `make` gives the first
  // time each one shows (at most once a frame), so that a frame never shown costs nothing. One maker
  // a clip; the first frame shows at once.
  void addFrames(int count, FrameMaker make);
  // Replaces a frame's children; the change shows at once when it is the current frame.
  void setFrame(int frame, Frame children);

  int currentFrame() const { return current_ == 0 ? 1 : current_; }
  int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
  // A frame outside 1 .. totalFrames is traced and the nearest one is shown.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

 private:
  void show(int frame);
  // The frame's children, made now if it has not shown before.
  const Frame& frameAt(int frame);
  void replace(const Frame& old, Frame next);
  int clamped(int frame) const;
  void tick();

  std::vector<std::optional<Frame>> frames_;  // none for a frame the maker has not made yet
  FrameMaker maker_;
  int current_ = 0;  // 0 until the first frame is added
  bool playing_ = false;
  Owner ticker_;  // owns the frame callback while playing
};

}  // namespace rt
