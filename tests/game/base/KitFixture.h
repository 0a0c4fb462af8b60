#pragma once
// A headless stage with one button-like clip of four frames at (100, 100), 100 x 50: a backdrop,
// a direct text field "label" and, inside the container "box", a nested text field "inner".
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/headless/HeadlessHost.h"

class KitFixture {
 public:
  KitFixture() {
    mc = makeClip();
    mc->setX(100);
    mc->setY(100);
    host.stage().addChild(mc);
  }

  static std::shared_ptr<rt::Clip> makeClip() {
    auto clip = std::make_shared<rt::Clip>();
    auto bg = std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 100, 50}).filled({0x336699})});
    auto label = std::make_shared<rt::TextField>();
    label->setName("label");
    label->setText("Play");
    auto box = std::make_shared<rt::Container>();
    box->setName("box");
    auto inner = std::make_shared<rt::TextField>();
    inner->setName("inner");
    inner->setText("deep");
    box->addChild(inner);
    for (int f = 1; f <= 4; ++f) clip->addFrame({bg, label, box});
    return clip;
  }

  // Pointer input over the clip, away from it, pressed and released on it.
  void enter() { host.pointerMove(150, 125); }
  void leave() { host.pointerMove(600, 900); }
  void press() { host.pointerDown(150, 125); }
  void release() { host.pointerUp(150, 125); }

  rt::HeadlessHost host;
  std::shared_ptr<rt::Clip> mc;
};
