// The stage screen at 1080x1920 in the app's host: opening a stage (the section built with its board
// and bars, to the first painted frame; target under 20 ms) and a keypad tap to the repainted frame
// (target under 4 ms), on the Master board (the 4 x 3, the largest). The idle screen's repaints are
// shown by the test "TheIdleScreenRepaintsOnlyTheClockOnceASecond" in tests/game/battle.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "Enum/EnumSection.h"
#include "GameConfig.h"
#include "QuizCube.h"
#include "base/SectionAll.h"
#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "event/KVRGameEvent.h"
#include "handler/KVRMusicHandler.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/render/Painter.h"
#include "runtime/store/ResourceRoot.h"
#include "section/GameSections.h"
#include "section/SectionBattle.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kScale = kHeight / 1280.0;

// The app on a headless 1080x1920 host with the stage screen registered, its store in a folder of
// its own, stage 150 of the Master set current and the first stage screen shown and revealed.
class StageScreen {
  // First, so that everything after it keeps its store there.
  TempFolder folder_{TempFolder::Use::DataFolder};

 public:
  StageScreen() {
    rt::Audio::install(std::make_shared<rt::SilentAudio>());
    rt::ClipLibrary::instance().load(rt::resourcePath("resource/clips"));
    GameSections::fnRegisterAll();
    QuizDB::fnGetInstance().fnQuizJSONDecode(QuizJSON_Master::value, [](int) {});
    GameConfig::stage_mode = 5;
    GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(150);
    // The first section is the stage screen itself.
    SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, SectionAll::fnMaker<SectionBattle>());
    host.stage().addChild(app);
    host.resize(kWidth, kHeight);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    host.advance(3000);
    painter.paint(host.stage(), surface);
  }
  ~StageScreen() {
    host.stage().removeChild(*app);
    host.advance(0);
    cairo_surface_destroy(surface);
    for (const char* name : {EnumSection::SECTION_OPENING, EnumSection::SECTION_BATTLE})
      SectionAll::fnRegisterSection(name, nullptr);
    KVRMusicHandler::fnGetInstance().fnDestory();
    GameConfig::stage_quiz = nullptr;
  }
  // Taps at a design position of the foot bar (at y 950) on the scaled screen.
  void tapBar(double x, double y) { host.tap(x * kScale, (950 + y) * kScale); }

  rt::HeadlessHost host{kWidth, kHeight};
  std::shared_ptr<QuizCube> app = std::make_shared<QuizCube>();
  rt::Painter painter;
  cairo_surface_t* surface = nullptr;
};

// The current stage screen asks for the next section, which is a fresh stage screen of the current
// record: its exit, the new screen's construction (board, clock, bars, panels) and its first frame.
void BM_OpenStageToFirstPaintedFrame(benchmark::State& state) {
  StageScreen screen;
  for (auto _ : state) {
    KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    next.m_eventArgs = std::string(EnumSection::SECTION_BATTLE);
    // The host's section group, above its backdrop, holds the section.
    auto* group = dynamic_cast<rt::Container*>(screen.app->fnGetHost()->getChildAt(1).get());
    group->getChildAt(0)->dispatchEvent(next);
    screen.host.runDue();
    benchmark::DoNotOptimize(screen.painter.paint(screen.host.stage(), screen.surface));
  }
}
BENCHMARK(BM_OpenStageToFirstPaintedFrame)->Unit(benchmark::kMillisecond);

// A blank cell selected; each tap enters a digit into it (the board stays incomplete) and the frame
// is painted again.
void BM_KeypadTapToRepaintedFrame(benchmark::State& state) {
  StageScreen screen;
  // Keys: digits 1 to 4 at y 15, x 100 + d * 95; 5 to 9 at y 126, x 130 + (d - 5) * 95; 86 x 93.
  auto tapKey = [&](int d) {
    if (d <= 4) {
      screen.tapBar(100 + d * 95 + 43, 15 + 46);
    } else {
      screen.tapBar(130 + (d - 5) * 95 + 43, 126 + 46);
    }
  };
  // The board's first blank: the hint walk picks it; tap the hint button and close the question.
  screen.tapBar(35 + 43, 126 + 46);
  screen.host.advance(300);
  int d = 0;
  for (auto _ : state) {
    tapKey(d % 9 + 1);
    ++d;
    benchmark::DoNotOptimize(screen.painter.paint(screen.host.stage(), screen.surface));
  }
}
BENCHMARK(BM_KeypadTapToRepaintedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
