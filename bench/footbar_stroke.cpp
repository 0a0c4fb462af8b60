// A finger's move on the open scratch pad to the repainted frame at 1080x1920 (the design scaled by
// 1.5), on a pad already written on: what the player waits for between a move and seeing the stroke
// follow it. Arg: the segments already on the pad (up to 90 glyphs a page, then over them again).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameConfig.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/render/Painter.h"
#include "support/TempFolder.h"
#include "ui/GameFootBar.h"

namespace {

constexpr double kScale = 1.5;
constexpr double kBarY = 950;

// The store in a throw-away folder, the clips and a silent sound output, once.
bool ready() {
  static const bool ok = [] {
    static const TempFolder folder(TempFolder::Use::DataFolder);
    if (!folder.ok()) return false;
    rt::Audio::install(std::make_shared<rt::SilentAudio>());
    return rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips") == 0;
  }();
  return ok;
}

void BM_PadMoveToFrame(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("no store folder or clips");
  rt::HeadlessHost host(1080, 1920);
  auto root = host.stage().addChild(std::make_shared<rt::Container>());
  root->setScaleX(kScale);
  root->setScaleY(kScale);
  auto bar = root->addChild(std::make_shared<GameFootBar>());
  bar->setY(kBarY);
  host.tap(143 * kScale, (kBarY + 62) * kScale);  // open the pad
  host.advance(250);
  const double top = kBarY - (bar->fnGetNotePanel()->height() + 8);
  // Handwriting: small loops of 24 segments, one stroke each, in rows across the writing area;
  // step i of the writing.
  auto point = [&](long i) {
    const long glyph = (i / 25) % 90;
    const double a = (i % 25) * 2 * M_PI / 24;
    const double cx = 360 - 300 + (glyph % 10) * 55, cy = top + 60 + (glyph / 10) * 52;
    return rt::Point{(cx + 18 * std::cos(a)) * kScale, (cy + 22 * std::sin(a)) * kScale};
  };
  // A finger's next input, step i: a press at a glyph's start, a move otherwise.
  auto input = [&](long i) {
    const rt::Point p = point(i);
    if (i % 25 == 0) {
      host.pointerUp(p.x, p.y);
      host.pointerDown(p.x, p.y);
    } else {
      host.pointerMove(p.x, p.y);
    }
  };
  long i = 0;
  for (; i <= state.range(0) * 25 / 24; ++i) input(i);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  painter.paint(host.stage(), surface);  // warm: fonts, glyphs and layouts as after the first frame
  for (auto _ : state) {
    input(i++);
    benchmark::DoNotOptimize(painter.paint(host.stage(), surface));
  }
  cairo_surface_destroy(surface);
  bar->fnDestory();
}
BENCHMARK(BM_PadMoveToFrame)->ArgName("segments")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
