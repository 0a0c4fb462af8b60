// Building the 4 x 3 board (Inferno) of a mid-set stage, on a first and on a return visit, and
// building it and running its reveal on the hand-moved clock until the stage starts; painting it.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameConfig.h"
#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "event/QXEvent.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "support/ManualTime.h"
#include "support/TempFolder.h"
#include "ui/mode/ModeInferno.h"

namespace {

// The store in a folder of its own, removed afterwards; stage 150 of the Inferno set is current.
class BoardSetup {
  // First, so that everything after it keeps its store there.
  TempFolder folder_{TempFolder::Use::DataFolder};

 public:
  BoardSetup() {
    rt::Audio::install(std::make_shared<rt::SilentAudio>());
    QuizDB::fnGetInstance().fnQuizJSONDecode(QuizJSON_Inferno::value, [](int) {});
    GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(150);
  }
  ~BoardSetup() {
    GameConfig::stage_quiz = nullptr;
  }
  bool ok() const { return folder_.ok() && GameConfig::stage_quiz; }

  ManualTime time;
};

BoardSetup& setup() {
  static BoardSetup s;
  return s;
}

// Counts the reveal's start event.
class StartWatch : public rt::Owner {
 public:
  explicit StartWatch(rt::EventDispatcher& board) {
    board.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &StartWatch::onEvent));
  }
  bool started = false;

 private:
  void onEvent(rt::Event& e) { started = started || static_cast<QXEvent&>(e).detail() == QXEvent::QX_GAME_START; }
};

// Arg 1, a first visit: every blank cell creates its empty saved value. Arg 0, a return visit:
// every blank cell reads its saved value back.
void BM_BuildInferno(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no Inferno stage 150");
  const bool firstVisit = state.range(0) != 0;
  for (auto _ : state) {
    if (firstVisit) {
      state.PauseTiming();
      LocalSaver::instance().clear();
      state.ResumeTiming();
    }
    auto board = std::make_shared<ModeInferno>();
    benchmark::DoNotOptimize(board.get());
    board->fnDestory();
  }
}
BENCHMARK(BM_BuildInferno)->ArgName("firstVisit")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Build, then the 43 pops 50 ms apart and the last pop to its end, then teardown.
void BM_BuildAndRevealInferno(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no Inferno stage 150");
  for (auto _ : state) {
    auto board = std::make_shared<ModeInferno>();
    StartWatch watch(*board);
    for (int step = 0; !watch.started && step < 200; ++step) setup().time.advance(50);
    board->fnDestory();
    if (!watch.started) return state.SkipWithError("the reveal never started the stage");
  }
}
BENCHMARK(BM_BuildAndRevealInferno)->Unit(benchmark::kMicrosecond);

// A full paint of the revealed 4 x 3 board at 1080x1920, the design scaled by 1.5 as the screen
// fitting does.
void BM_PaintInferno(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no Inferno stage 150");
  auto stage = std::make_shared<rt::Stage>(1080, 1920);
  auto board = stage->addChild(std::make_shared<ModeInferno>());
  StartWatch watch(*board);
  for (int step = 0; !watch.started && step < 200; ++step) setup().time.advance(50);
  if (!watch.started) return state.SkipWithError("the reveal never started the stage");
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  const rt::Matrix fit = rt::Matrix::compose(0, 0, 1.5, 1.5, 0);
  painter.paint(*stage, surface, fit);  // warm: fonts, glyphs and layouts as after the first frame
  for (auto _ : state) {
    stage->markNeedsPaint();
    benchmark::DoNotOptimize(painter.paint(*stage, surface, fit));
  }
  cairo_surface_destroy(surface);
  board->fnDestory();
}
BENCHMARK(BM_PaintInferno)->Unit(benchmark::kMillisecond);

}  // namespace
