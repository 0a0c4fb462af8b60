#pragma once
// Pops panels in and out with a scale animation about their own origin. A show or hide started on
// a panel takes over from the one still running on it, whose completion then never runs.
#include <memory>

#include "runtime/display/Node.h"
#include "runtime/event/Handler.h"

class UIShowHideAnimation {
 public:
  UIShowHideAnimation() = delete;

  // Scale 0, then both scales to 1 over 0.2 s with "easeOutBack"; `fun` when done.
  static void fnTweenShow(const std::shared_ptr<rt::Node>& sp, rt::Handler<> fun = {});
  // Both scales from where they are to 0 over 0.2 s with "easeInBack"; `fun` when done.
  static void fnTweenHide(const std::shared_ptr<rt::Node>& sp, rt::Handler<> fun = {});

  static constexpr double kSeconds = 0.2;
};
