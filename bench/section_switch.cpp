// A section switch as the player sees it: a tap on a screen that asks for the next section, the old
// screen exited and the new one built (a screen of forty drawn buttons and texts), and the new
// screen painted at 1080x1920. The target is under 30 ms.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "Enum/EnumSection.h"
#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "base/SectionAll.h"
#include "event/KVRGameEvent.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/render/Painter.h"
#include "runtime/store/ResourceRoot.h"

namespace {

// A screen like the mode board: a backdrop, a grid of drawn buttons, titles in both languages, and a
// play button that asks for the other screen.
class BusyScreen : public KVRSectionBase {
 public:
  explicit BusyScreen(const char* other) : m_strOther(other) {
    auto backdrop = std::make_shared<rt::Shape>();
    backdrop->add(rt::DrawCommand::rect({0, 0, 720, 1280}).filled(rt::Paint{0xF4EFE6}));
    addChild(backdrop);
    rt::ClipLibrary& clips = rt::ClipLibrary::instance();
    for (int i = 0; i < 40; ++i) {
      auto b = clips.make(i % 2 ? "QX_Btn_Yes" : "QX_Btn_No");
      b->setX(130 + (i % 4) * 150);
      b->setY(260 + (i / 4) * 90);
      addChild(b);
    }
    rt::TextFormat f;
    f.size = 44;
    f.bold = true;
    f.align = rt::TextFormat::Align::Center;
    for (const char* title : {"Choose a mode", "選擇模式"}) {
      auto t = std::make_shared<rt::TextField>(f);
      t->setWidth(720);
      t->setHeight(70);
      t->setY(title[0] == 'C' ? 80 : 150);
      t->setText(title);
      addChild(t);
    }
    auto play = std::make_shared<rt::Container>();
    play->setName("play");
    auto face = std::make_shared<rt::Shape>();
    face->add(rt::DrawCommand::rect({210, 1180, 300, 80}, 20).filled(rt::Paint{0x228855}));
    play->addChild(face);
    play->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &BusyScreen::fnOnPlay));
    addChild(play);
  }
  void fnExit() override { removeChildren(); }

 private:
  void fnOnPlay(rt::Event&) {
    KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    next.m_eventArgs = m_strOther;
    dispatchEvent(next);
  }
  std::string m_strOther;
};

void BM_SectionSwitchTapToPaintedFrame(benchmark::State& state) {
  rt::ClipLibrary::instance().load(rt::resourcePath("resource/clips"));
  SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING,
                                [] { return std::make_shared<BusyScreen>(EnumSection::SECTION_MENU); });
  SectionAll::fnRegisterSection(EnumSection::SECTION_MENU,
                                [] { return std::make_shared<BusyScreen>(EnumSection::SECTION_OPENING); });
  rt::HeadlessHost host(1080, 1920);
  host.stage().addChild(std::make_shared<QuizCube>());
  host.resize(1080, 1920);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  painter.paint(host.stage(), surface);
  // The play button's centre, design (360, 1220) scaled by 1.5.
  for (auto _ : state) {
    host.tap(540, 1830);
    benchmark::DoNotOptimize(painter.paint(host.stage(), surface));
  }
  cairo_surface_destroy(surface);
  SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, nullptr);
  SectionAll::fnRegisterSection(EnumSection::SECTION_MENU, nullptr);
}
BENCHMARK(BM_SectionSwitchTapToPaintedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
