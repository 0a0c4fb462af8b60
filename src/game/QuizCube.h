#pragma once
// The document class: the root of the game's display tree. It builds the section host, fits the
// 720 x 1280 design to the drawing area on every size report, passes activation, deactivation, the
// back key and the platform's close on to the host, and starts the services that live for the whole
// process (the video-ad clients, the number font, the device language, the tournament score).
#include <memory>

#include "base/SectionAll.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class QuizCube : public rt::Container, public rt::Owner {
 public:
  // Starts up at once when already on the stage, else when first added to it; only once.
  QuizCube();

  static constexpr double kDesignWidth = 720;
  static constexpr double kDesignHeight = 1280;

  // The host, once start-up has built it.
  const std::shared_ptr<SectionAll>& fnGetHost() const { return m_coSectionAll; }

 private:
  void fnInit();
  void fnOnAddedToStage(rt::Event& event);
  void onResize(rt::Event& event);
  void fnActiveApplication(rt::Event& event);
  void fnDeActiveApplication(rt::Event& event);
  void fnOnKeyDown(rt::Event& event);
  void fnOnExiting(rt::Event& event);

  std::shared_ptr<SectionAll> m_coSectionAll;
};
