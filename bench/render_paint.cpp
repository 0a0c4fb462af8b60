// A full paint of a busy screen at 1080x1920: a hundred drawn clips with text on a gradient
// backdrop, the design's 720x1280 scaled by 1.5 as the screen fitting does. And a full paint of the
// title's art (its backdrop, title and buttons, the promotion panel over them) in the game's default
// window, 729x1296.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Painter.h"
#include "runtime/store/ResourceRoot.h"

namespace {

std::shared_ptr<rt::Shape> panel(double w, double h, std::uint32_t fill, std::uint32_t edge) {
  auto s = std::make_shared<rt::Shape>();
  s->add(rt::DrawCommand::rect({0, 0, w, h}, 14).filled({fill}).stroked({{edge}, 3}));
  return s;
}

std::shared_ptr<rt::TextField> label(const std::string& text, double size, std::uint32_t color, double w, double y) {
  rt::TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = true;
  f.align = rt::TextFormat::Align::Center;
  auto t = std::make_shared<rt::TextField>(f);
  t->setWidth(w);
  t->setHeight(size * 1.4);
  t->setY(y);
  t->setText(text);
  return t;
}

// A four-frame button clip: normal, over, pressed, disabled, each a panel with a caption and a figure.
std::shared_ptr<rt::Clip> button(int n) {
  auto clip = std::make_shared<rt::Clip>();
  const std::uint32_t fills[] = {0x3A7BD5, 0x5B95E5, 0x2A5BA5, 0x9A9A9A};
  for (std::uint32_t fill : fills) {
    clip->addFrame({panel(64, 112, fill, 0x1F3F70), label("Stage", 15, 0xFFFFFF, 64, 8),
                    label(std::to_string(n), 34, 0xFFFFFF, 64, 34), label(n % 2 ? "第" + std::to_string(n) + "关" : "OK", 14, 0xFFE080, 64, 82)});
  }
  clip->gotoAndStop(1 + n % 3);
  return clip;
}

std::shared_ptr<rt::Stage> busyStage() {
  auto stage = std::make_shared<rt::Stage>(1080, 1920);
  auto host = stage->addChild(std::make_shared<rt::Container>());
  host->setScaleX(1.5);
  host->setScaleY(1.5);
  auto backdrop = host->addChild(std::make_shared<rt::Shape>());
  backdrop->add(rt::DrawCommand::rect({0, 0, 720, 1280}).filled(
      {0, 1, rt::LinearGradient{{0, 0}, {0, 1280}, {{0, 0xFFF6E0, 1}, {1, 0xF0D8A8, 1}}}}));
  for (int i = 0; i < 100; ++i) {
    auto b = host->addChild(button(i + 1));
    b->setX(12 + (i % 10) * 70.5);
    b->setY(40 + (i / 10) * 122);
  }
  return stage;
}

void BM_FullPaintOfBusyScreen(benchmark::State& state) {
  auto stage = busyStage();
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  painter.paint(*stage, surface);  // warm: fonts, glyphs and layouts as after the first frame
  for (auto _ : state) {
    stage->markNeedsPaint();
    benchmark::DoNotOptimize(painter.paint(*stage, surface));
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_FullPaintOfBusyScreen)->Unit(benchmark::kMillisecond);

// The same screen painted by a fresh painter, as after a switch of screens: every shape is drawn
// from its commands rather than from the raster of the last paint.
void BM_FirstPaintOfBusyScreen(benchmark::State& state) {
  auto stage = busyStage();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  rt::Painter().paint(*stage, surface);  // fonts and text layouts loaded once, as in a running app
  for (auto _ : state) {
    rt::Painter painter;
    stage->markNeedsPaint();
    benchmark::DoNotOptimize(painter.paint(*stage, surface));
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_FirstPaintOfBusyScreen)->Unit(benchmark::kMillisecond);

std::shared_ptr<rt::Stage> titleStage() {
  constexpr int kWidth = 729, kHeight = 1296;
  rt::ClipLibrary::instance().load(rt::resourcePath("resource/clips"));
  auto stage = std::make_shared<rt::Stage>(kWidth, kHeight);
  auto host = stage->addChild(std::make_shared<rt::Container>());
  const double scale = kHeight / 1280.0;
  host->setScaleX(scale);
  host->setScaleY(scale);
  host->setX((kWidth - 720 * scale) / 2);
  auto title = host->addChild(rt::ClipLibrary::instance().make("QX_Opening"));
  title->setX(360);
  auto promotion = host->addChild(rt::ClipLibrary::instance().make("OrvendaAD"));
  promotion->setY(100);
  return stage;
}

void BM_FullPaintOfTitle(benchmark::State& state) {
  auto stage = titleStage();
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 729, 1296);
  painter.paint(*stage, surface);
  for (auto _ : state) {
    stage->markNeedsPaint();
    benchmark::DoNotOptimize(painter.paint(*stage, surface));
  }
  state.counters["raster MB"] = static_cast<double>(painter.held().rasterBytes) / 1048576.0;
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_FullPaintOfTitle)->Unit(benchmark::kMillisecond);

}  // namespace
