#pragma once
// The demo shown until the game's own start-up exists: a few drawn clips and working buttons, with
// English and Chinese texts, fitted to the window as the game's design is (scaled to the height,
// centred), and the music with its toggles.
#include <functional>
#include <memory>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class DemoScreen : public rt::Container, public rt::Owner {
 public:
  // Builds the demo for the stage (the caller adds it there); onQuit runs when the player confirms
  // leaving.
  DemoScreen(rt::Stage& stage, std::function<void()> onQuit);

 private:
  void fnFit();
  void fnOnResize(rt::Event& e);
  void fnOnYes(rt::Event& e);
  void fnOnNo(rt::Event& e);

  rt::Stage& m_stage;
  std::shared_ptr<rt::Container> m_coDesign;  // the 720 x 1280 design, scaled and centred
  std::function<void()> m_fnQuit;
};
